import QtQuick
import Velmora

// The dim behind every modal popup (`Overlay.modal: Scrim {}`): black seen through, so it darkens
// the screen in both themes. The style's own dim is a light wash in the dark theme.
Rectangle {
    color: Qt.rgba(0, 0, 0, 0.5)
}
