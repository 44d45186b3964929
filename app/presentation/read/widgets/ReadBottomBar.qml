import QtQuick
import Velmora

// The online reader's bottom bar: the starred pages at the start, the page and the page count in
// the middle. Height 0 in immersive mode.
ReaderBarFrame {
    id: bar

    signal starredPagesClicked()

    pageText: bar.reader.documentPageCount > 0
              ? bar.reader.currentPage + " / " + bar.reader.documentPageCount
              : String(bar.reader.currentPage)

    AppBarAction {
        objectName: "starredPages"
        anchors.left: parent.left
        anchors.leftMargin: Dimens.spacingS
        anchors.verticalCenter: parent.verticalCenter
        iconPath: "assets/icons/bookmarks.svg"
        tooltip: "Halaman Bertanda"
        onClicked: bar.starredPagesClicked()
    }
}
