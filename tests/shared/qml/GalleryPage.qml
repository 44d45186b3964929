import QtQuick
import QtQuick.Controls
import Velmora

// Frame of one gallery page: the theme's background and a scrolling column of samples.
Rectangle {
    id: page
    property bool dark: false
    default property alias samples: column.data
    color: ThemeController.colors.background

    Component.onCompleted: ThemeController.setDark(page.dark)

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        Column {
            id: column
            x: 16
            y: 16
            width: page.width - 32
            spacing: 12
        }
    }
}
