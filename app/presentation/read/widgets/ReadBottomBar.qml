import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The online reader's bottom bar: the starred pages and the page indicator. Height 0 in
// immersive mode.
Rectangle {
    id: bar

    required property var reader

    signal starredPagesClicked()

    // Animated through a plain property: a Behavior cannot sit on an attached one.
    property real barHeight: reader.isImmersive ? 0 : Dimens.appBarHeight
    Behavior on barHeight { NumberAnimation { duration: 150 } }
    implicitHeight: barHeight
    visible: barHeight > 0
    clip: true
    color: ThemeController.colors.surface

    Rectangle {
        width: parent.width
        height: 1
        color: ThemeController.colors.border
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Dimens.spacingS
        anchors.rightMargin: Dimens.spacingL

        AppBarAction {
            objectName: "starredPages"
            iconPath: "assets/icons/bookmarks.svg"
            tooltip: "Halaman Bertanda"
            onClicked: bar.starredPagesClicked()
        }
        Label {
            objectName: "pageIndicator"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: bar.reader.documentPageCount > 0
                  ? bar.reader.currentPage + " / " + bar.reader.documentPageCount
                  : String(bar.reader.currentPage)
            color: ThemeController.colors.textPrimary
            font.pixelSize: Dimens.fontBody
            Accessible.role: Accessible.StaticText
            Accessible.name: "Halaman " + text
        }
        Item { Layout.preferredWidth: 22 }
    }
}
