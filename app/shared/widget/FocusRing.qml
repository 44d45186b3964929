import QtQuick
import Velmora

// The keyboard-focus outline of a custom control: drawn around its parent while `target` (the
// parent unless said) has the active focus and the member uses the keys: after Tab, and after a
// focus given by code (a grid's arrows, a popup that opens on Enter) as well; a click shows none.
Rectangle {
    property real radiusOf: 8
    property Item target: parent
    // Read first, so that the watch of the input starts with the first ring, before any key.
    readonly property bool keyboardInput: FocusVisibility.keyboard
    readonly property bool keyboardFocus: keyboardInput && target !== null && target.activeFocus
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
