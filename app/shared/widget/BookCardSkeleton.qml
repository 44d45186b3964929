import QtQuick
import Velmora

// The plain card shown in place of a book while a grid or list loads; it does not animate.
Item {
    implicitWidth: 140
    implicitHeight: 175

    // A soft shadow 2 right and 2 down, drawn as a few fading rings.
    Repeater {
        model: 4
        Rectangle {
            required property int index
            x: 2 - (index + 1) * 1.5
            y: 2 - (index + 1) * 1.5
            width: parent.width + (index + 1) * 3
            height: parent.height + (index + 1) * 3
            radius: 8 + (index + 1) * 1.5
            color: "transparent"
            border.width: 1.5
            border.color: ThemeController.translucent(ThemeController.colors.textSecondary,
                                                      0.1 * (4 - index) / 4)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: ThemeController.colors.border
    }
}
