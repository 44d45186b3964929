import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/offline", "Koleksi Saya": the member's books stored on this device, usable without a
// connection. Back runs the start-up gate again.
Page {
    id: page
    objectName: "offlinePage"

    property string routeName
    property var routeArguments
    readonly property OfflinePageController controller: Registry.find("OfflinePageController")
    readonly property var items: controller.items

    title: "Koleksi Saya"
    Accessible.name: title
    background: Rectangle { color: ThemeController.colors.background }

    header: AppBar {
        title: page.title
        backAction: function () { page.controller.back() }

        AppBarAction {
            objectName: "offlineSearchToggle"
            iconPath: "assets/icons/search.svg"
            // Drawn to stand out from the bar it sits on.
            iconColor: ThemeController.calculateLuminance(ThemeController.colors.surface)
            tooltip: "Pencarian"
            onClicked: page.controller.onSearch()
        }
    }

    ContentFrame {
        anchors.fill: parent
        maxWidth: 900

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: Dimens.spacingS

            AppTextField {
                id: searchField
                objectName: "offlineSearch"
                visible: page.controller.isSearchOpen
                Layout.fillWidth: true
                Layout.topMargin: Dimens.spacingS
                Layout.leftMargin: Dimens.spacingL
                Layout.rightMargin: Dimens.spacingL
                type: TextFieldType.Rounded
                label: "Pencarian..."
                Accessible.role: Accessible.EditableText
                Accessible.name: "Pencarian"
                onVisibleChanged: if (visible) input.forceActiveFocus()
                onChanged: value => page.controller.search(value)
                onTapOutside: input.focus = false
                suffixIcon: Component {
                    Item {
                        implicitWidth: 50
                        AppBarAction {
                            objectName: "offlineSearchClose"
                            anchors.centerIn: parent
                            iconPath: "assets/icons/close.svg"
                            tooltip: "Tutup pencarian"
                            onClicked: {
                                page.controller.closeSearchField()
                                searchField.text = ""
                            }
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                // Placeholders while the rows are read.
                ListView {
                    objectName: "offlineSkeletons"
                    anchors.fill: parent
                    visible: !page.items.loaded
                    interactive: false
                    model: 10
                    delegate: RowLayout {
                        required property int index
                        width: ListView.view.width
                        height: 120
                        spacing: Dimens.spacingL
                        BookCardSkeleton {
                            Layout.leftMargin: Dimens.spacingL
                            Layout.preferredWidth: 75
                            Layout.preferredHeight: 100
                        }
                        Column {
                            Layout.fillWidth: true
                            Layout.rightMargin: Dimens.spacingL
                            spacing: Dimens.spacingS
                            Repeater {
                                model: 3
                                Rectangle {
                                    width: parent.width
                                    height: 25
                                    radius: 4
                                    color: ThemeController.colors.border
                                }
                            }
                        }
                    }
                }

                Flickable {
                    objectName: "offlineEmpty"
                    anchors.fill: parent
                    visible: page.items.empty
                    contentHeight: Math.max(height + 1, emptyList.implicitHeight)
                    boundsBehavior: Flickable.DragOverBounds
                    EmptyList {
                        id: emptyList
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 2 * Dimens.spacingL, 420)
                        message: "Ups... Belum ada buku pada halaman ini\nSegera perbanyak koleksi untuk wawasan lebih luas"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: message
                    }
                }

                ListView {
                    id: list
                    objectName: "offlineList"
                    anchors.fill: parent
                    visible: page.items.loaded && !page.items.empty
                    clip: true
                    // Room inside the clip for the rows' focus ring, the first and last included.
                    topMargin: 4
                    bottomMargin: 4
                    leftMargin: 4
                    rightMargin: 4
                    boundsBehavior: Flickable.DragOverBounds
                    model: page.items
                    reuseItems: true
                    ScrollBar.vertical: ScrollBar {}
                    delegate: OfflineBookCard {
                        objectName: "offlineBook" + index
                        width: ListView.view.width - 8
                        onActivated: readDialog.show(record)
                    }
                }
            }
        }
    }

    OfflineReadDialog {
        id: readDialog
        onRead: function (idBuku) { page.controller.openBook(idBuku) }
    }
}
