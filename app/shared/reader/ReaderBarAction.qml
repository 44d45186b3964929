import QtQuick
import QtQuick.Controls
import Velmora

// A bar button of a reader command: its state and tooltip are the command's, a click triggers
// it. Bound by hand rather than through `action`: the kit's press action and Enter emit
// `clicked`, which a button does not pass on to its action.
AppBarAction {
    required property Action command

    enabled: command.enabled
    tooltip: command.text
    onClicked: command.trigger()
}
