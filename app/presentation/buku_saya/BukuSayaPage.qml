import QtQuick
import QtQuick.Controls
import Velmora

// "Buku Saya" (the shell's third tab, also "/buku-saya"): the member's photo and name over four
// shelves: recently read, books to go on with, his collection and his wishlist. Only a spinner
// while a full load runs; pulling the list down loads it all again.
Page {
    id: page
    property string routeName
    property var routeArguments
    title: "Buku Saya"
    Accessible.name: title

    readonly property BukuSayaController controller: Registry.find("BukuSayaController")
    // The shell chose this tab (again): the shelves catch up quietly.
    function tabChosen() { controller.tabSelected() }

    background: Rectangle { color: ThemeController.colors.background }
    header: AppHeader {}

    BusyIndicator {
        objectName: "bukuSayaLoading"
        anchors.centerIn: parent
        visible: page.controller.isLoading
        running: visible
    }

    Flickable {
        id: list
        objectName: "bukuSayaList"
        anchors.fill: parent
        visible: !page.controller.isLoading
        flickableDirection: Flickable.VerticalFlick
        contentWidth: width
        contentHeight: Math.max(height + 1, frame.height)
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ContentFrame {
            id: frame
            width: list.width
            height: column.implicitHeight + 20
            maxWidth: 1200

            Column {
                id: column
                width: frame.frameWidth

                Row {
                    x: 20
                    topPadding: 16
                    bottomPadding: 8
                    spacing: Dimens.spacingL
                    Item {
                        width: 92
                        height: 92
                        Rectangle {
                            anchors.fill: parent
                            radius: 46
                            color: ThemeController.colors.surfaceAlt
                        }
                        TintedIcon {
                            anchors.centerIn: parent
                            visible: !photo.ready
                            icon: "assets/icons/person.svg"
                            color: ThemeController.colors.textMuted
                            size: 46
                        }
                        NetworkImage {
                            id: photo
                            anchors.fill: parent
                            placeholder: false
                            visible: ready
                            assetId: page.controller.fotoId
                            description: "Foto profil"
                        }
                        RoundedCorners {
                            radius: 46
                            color: ThemeController.colors.background
                        }
                    }
                    Text {
                        objectName: "bukuSayaNama"
                        anchors.verticalCenter: parent.verticalCenter
                        width: column.width - 40 - 92 - 16
                        textFormat: Text.PlainText
                        text: "Literatur " + (page.controller.nama !== null
                                              && page.controller.nama !== undefined
                                              ? page.controller.nama : "-")
                        font.pixelSize: 20
                        font.bold: true
                        color: ThemeController.colors.textPrimary
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }

                BukuSayaShelf {
                    objectName: "rakBaruDibaca"
                    title: "Baru-baru Ini Dibaca"
                    items: page.controller.baruDibaca
                    onOpened: index => page.controller.bukaBaruDibaca(index)
                }
                BukuSayaShelf {
                    objectName: "rakLanjutkanBaca"
                    title: "Lanjutkan Baca"
                    items: page.controller.lanjutkanBaca
                    onOpened: index => page.controller.bukaLanjutkanBaca(index)
                }
                BukuSayaShelf {
                    objectName: "rakLemariBuku"
                    title: "Lemari Buku"
                    items: page.controller.lemariBuku
                    onOpened: index => page.controller.bukaLemariBuku(index)
                }
                BukuSayaShelf {
                    objectName: "rakWishlist"
                    title: "Wishlist"
                    items: page.controller.wishlist
                    onOpened: index => page.controller.bukaWishlist(index)
                }
            }
        }
    }

    PullToRefresh {
        objectName: "bukuSayaRefresh"
        flickable: list
        enabled: !page.controller.isLoading
        action: function () { return page.controller.refresh() }
    }
}
