import QtQuick
import QtQuick.Controls

// A command with its keys, held by a Shortcut beside the Action (an Action takes one key, and
// only in the window's context). The keys answer only while `keysLive`, and a disabled command
// ignores them, as its button does.
Action {
    id: command

    property var keys: []
    property bool keysLive: true
    property int keysContext: Qt.WindowShortcut

    readonly property Shortcut keyBinding: Shortcut {
        sequences: command.keys
        context: command.keysContext
        enabled: command.keysLive && command.enabled && command.keys.length > 0
        autoRepeat: true
        onActivated: command.trigger()
    }
}
