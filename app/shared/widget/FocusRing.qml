import QtQuick
import Velmora

// The keyboard-focus outline of a custom control: drawn around its parent while `target` (the
// parent unless said) has the active focus from the keyboard. A control says so by its visual
// focus (Tab, Shift+Tab, a shortcut); a focus given by code while the member uses the keys (a
// grid's arrows, a popup that opens on Enter) shows it too, and a click shows none.
Rectangle {
    property real radiusOf: 8
    property Item target: parent
    readonly property bool keyboardFocus: target !== null && target.activeFocus
                                          && (target.visualFocus !== false || FocusVisibility.keyboard)
    anchors.fill: parent
    anchors.margins: -3
    radius: radiusOf + 3
    color: "transparent"
    border.width: 2
    border.color: ThemeController.colors.primary
    visible: keyboardFocus
    z: 100
}
