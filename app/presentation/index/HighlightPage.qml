import QtQuick
import QtQuick.Controls
import Velmora

// The promotions ("/highlight", "Sorotan"): every banner of the library, one under another, then
// the books on promotion, a grid that grows page by page. Everything shown and its paging belong
// to IndexController; pulling the list down loads the library context again.
Page {
    id: page
    property string routeName
    property var routeArguments
    title: "Sorotan"
    Accessible.name: title

    readonly property IndexController index: Registry.find("IndexController")
    readonly property var promo: index.bukuPromo
    readonly property bool adaPromo: promo.loaded && promo.count > 0
    readonly property real bannerHeight: ResponsiveHelper.bannerHeight

    background: Rectangle { color: ThemeController.colors.background }
    header: AppBar { title: page.title }

    ContentFrame {
        id: frame
        anchors.fill: parent
        maxWidth: 900

        Flickable {
            id: list
            objectName: "highlightList"
            width: parent.width
            height: parent.height - (page.spinnerShown ? loadMore.height + 8 : 0)
            contentWidth: width
            contentHeight: column.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            ScrollBar.vertical: ScrollBar {}

            // The promotions grid is as tall as its cards, so this page reports reaching its end
            // to the grid's list. Only a move of the position counts (see BookGrid).
            onContentYChanged: {
                if (contentHeight > height)
                    page.promo.fetchMoreAtEnd(contentY - originY, Math.max(0, contentHeight - height))
            }

            Column {
                id: column
                x: ResponsiveHelper.horizontalPadding
                y: 16
                width: list.width - 2 * x
                spacing: Dimens.spacingM

                Repeater {
                    model: page.index.bannerIds
                    Clickable {
                        id: banner
                        required property int index
                        required property string modelData
                        objectName: "banner-" + index
                        width: column.width
                        height: page.bannerHeight
                        Accessible.name: "Banner " + (index + 1)
                        onClicked: page.index.showLargeBanner(page.index.bannerIds,
                                                              page.index.bannerIds.indexOf(modelData))
                        background: Rectangle {
                            radius: 8
                            color: ThemeController.colors.surfaceAlt
                        }
                        NetworkImage {
                            anchors.fill: parent
                            assetId: banner.modelData
                            fillMode: Image.PreserveAspectCrop
                            description: banner.Accessible.name
                            RoundedCorners {
                                radius: 8
                                color: ThemeController.colors.background
                            }
                        }
                    }
                }

                Text {
                    text: "Buku yang sedang promo"
                    font.pixelSize: Dimens.fontBody
                    font.bold: true
                    color: ThemeController.colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                EmptyList {
                    objectName: "promoEmpty"
                    visible: !page.adaPromo
                    width: column.width
                    message: "Tidak ada buku yang sedang promo"
                }

                BookGrid {
                    objectName: "promoGrid"
                    visible: page.adaPromo
                    width: column.width
                    scrolls: false
                    items: page.promo
                    spacing: Dimens.spacingM
                }
            }
        }

        Item {
            id: loadMore
            anchors.top: list.bottom
            anchors.topMargin: 4
            width: parent.width
            height: 24
            visible: page.spinnerShown
            BusyIndicator {
                objectName: "loadMoreIndicator"
                anchors.centerIn: parent
                width: 20
                height: 20
                running: parent.visible
            }
        }

        PullToRefresh {
            objectName: "highlightRefresh"
            flickable: list
            action: function () { return page.index.reload() }
        }
    }

    // The indicator under the list follows the paging on the next turn: it shortens the list,
    // which moves the position the paging was started from.
    property bool spinnerShown: false
    function syncSpinner() { spinnerShown = index.isLoadingMore }
    Connections {
        target: page.index
        function onIsLoadingMoreChanged() { Qt.callLater(page.syncSpinner) }
    }

    Connections {
        target: page.index
        function onLargeBannerRequested(ids, start) {
            if (!page.visible)
                return
            const viewer = largeBanner.createObject(page, { ids: ids, startIndex: start })
            viewer.closed.connect(viewer.destroy)
            viewer.open()
        }
    }
    Component {
        id: largeBanner
        LargeBanner {}
    }
}
