import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The online reader's bottom bar: the starred pages and the page indicator. Height 0 in
// immersive mode.
ReaderBarFrame {
    id: bar

    signal starredPagesClicked()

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
