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
    // At 3:1 or more from the ground and from the filled controls' colour alike (black on the
    // light ground, white on the dark one): the primary is the filled buttons' own colour.
    border.color: ThemeController.standingOutFrom(ThemeController.colors.background,
                                                  ThemeController.colors.primaryStrong)
    visible: keyboardFocus
    z: 100
}
