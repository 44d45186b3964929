import QtQuick
import Velmora

// The keyboard-focus outline of a custom control: drawn around its parent while `target` (the
// parent unless said) has the active focus from the keyboard. A control says so by its visual focus (Tab, Shift+Tab, a
// shortcut); a focus given by code while the member uses the keys (a grid's arrows, a popup
// that opens on Enter) shows it too, and a click shows none.
Rectangle {
    property real radiusOf: 8
    property Item target: parent
    readonly property bool keyboardFocus: target !== null && target.activeFocus
                                          && (target.visualFocus !== false || FocusVisibility.keyboard)
    // 2 wide, 2 away from the control: the gap in the ground's colour parts the ring from a
    // filled control of nearly the same colour.
    anchors.fill: parent
    anchors.margins: -4
    radius: radiusOf + 4
    color: "transparent"
    border.width: 2
    // Primary on the light ground; on the dark one the primary is too close to the filled
    // buttons' colour, the text colour stands out from every ground and fill.
    border.color: ThemeController.isDark ? ThemeController.colors.textPrimary
                                         : ThemeController.colors.primary
    visible: keyboardFocus
    z: 100
}
