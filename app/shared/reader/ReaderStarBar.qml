import QtQuick
import QtQuick.Controls
import Velmora

// The bottom bar of the collection and offline readers: the star of the shown page, a menu of
// the starred pages (from the first star on), the page number in the middle. Height 0 in
// immersive mode.
ReaderBarFrame {
    id: bar

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Dimens.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: Dimens.spacingXs

        AppBarAction {
            objectName: "starToggle"
            iconPath: bar.reader.isCurrentStarred ? "assets/icons/star-filled.svg"
                                                  : "assets/icons/star.svg"
            iconColor: bar.reader.isCurrentStarred ? ThemeController.colors.primary
                                                   : ThemeController.colors.textPrimary
            tooltip: bar.reader.isCurrentStarred ? "Hapus tanda halaman ini" : "Tandai halaman ini"
            onClicked: bar.reader.onStarChanged()
        }
        AppBarAction {
            id: starredButton
            objectName: "starredMenuButton"
            visible: bar.reader.starredPages.length > 0
            iconPath: "assets/icons/chevron-up.svg"
            tooltip: "Halaman Bertanda"
            opens: starredMenu
            onClicked: starredMenu.open()

            Menu {
                id: starredMenu
                objectName: "starredMenu"
                y: -height
                // What a screen reader calls the menu.
                title: "Halaman Bertanda"
                // Raised above the page in both themes: the surface colour and an edge.
                background: Rectangle {
                    implicitWidth: 200
                    radius: 4
                    color: ThemeController.colors.surface
                    border.width: 1
                    border.color: ThemeController.colors.textMuted
                }

                Instantiator {
                    model: bar.reader.starredPages
                    delegate: MenuItem {
                        required property var modelData
                        objectName: "starredPage" + modelData
                        text: String(modelData)
                        ClickSupport { showsFocusRing: false }
                        Accessible.role: Accessible.MenuItem
                        Accessible.name: "Halaman " + modelData
                        onTriggered: bar.reader.pdfViewerController.jumpToPage(modelData)
                    }
                    onObjectAdded: function (index, object) { starredMenu.insertItem(index, object) }
                    onObjectRemoved: function (index, object) { starredMenu.removeItem(object) }
                }
            }
        }
    }
}
