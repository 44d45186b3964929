import QtQuick

// What a screen reader speaks of a message on screen (a failure above a form, a field's error):
// a node of the notification role that becomes showing already named with `text`, whenever it
// comes on screen with a text and whenever its text changes while it is there. Orca speaks a
// notification as it becomes showing, with the name it has then, and never a new name alone
// (an alert it speaks only when it takes the focus). Fills its parent and draws nothing.
Item {
    id: notice

    property string text

    anchors.fill: parent
    visible: false
    Accessible.role: Accessible.Notification

    // Named first, then shown; a new text hides it and shows it again.
    function announce() {
        visible = false
        Accessible.name = text
        visible = text.length > 0
    }
    // Speaks `message` now, even when it is the text spoken last (a second search that finds
    // nothing again).
    function say(message) {
        if (message === text)
            announce()
        else
            text = message
    }
    onTextChanged: announce()
    Component.onCompleted: announce()
    // A page torn down leaves the window first and then lets go of its items one by one: each
    // one still set visible shows on its own for a moment, out of any window, and a reader that
    // asks for its name then finds it gone ("notification."). Out of the window it stays hidden.
    onWindowChanged: window => { if (!window) visible = false }
}
