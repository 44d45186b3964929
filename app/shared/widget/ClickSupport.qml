import QtQuick
import Velmora

// What makes an item clickable for every member, placed inside it: the screen reader's press
// action, Enter and Space answer as a click does, the pointer
// shows a hand over it, and a focus ring shows while the keyboard has it. The parent is a
// button template (Clickable, or T.TabButton/T.RadioButton where the role must be a tab or a
// radio button: Qt 6.4 takes a control's role from its template) or an item with a `clicked`
// signal.
Item {
    id: support

    readonly property Item control: parent
    property real focusRadius: 8
    property bool showsFocusRing: true

    // What a click does: a checkable button changes its state first.
    function activate() {
        if (!control || !control.enabled)
            return
        if (control.checkable === true) {
            control.toggle()
            control.toggled()
        }
        control.clicked()
    }

    anchors.fill: parent
    z: 100

    Connections {
        target: support.control ? support.control.Accessible : null
        function onPressAction() { support.activate() }
    }
    Connections {
        target: support.control ? support.control.Keys : null
        function onReturnPressed(event) {
            if (!event.isAutoRepeat)
                support.activate()
        }
        function onEnterPressed(event) {
            if (!event.isAutoRepeat)
                support.activate()
        }
        // A button template answers Space itself, on release.
        function onSpacePressed(event) {
            if (support.control.checkable !== undefined)
                event.accepted = false
            else if (!event.isAutoRepeat)
                support.activate()
        }
    }

    HoverHandler {
        enabled: support.control && support.control.enabled && support.control.hoverEnabled !== false
        cursorShape: Qt.PointingHandCursor
    }

    FocusRing {
        objectName: "focusRing"
        radiusOf: support.focusRadius
        target: support.control
        // Drawn around the control (this item fills it).
        visible: support.showsFocusRing && keyboardFocus
    }
}
