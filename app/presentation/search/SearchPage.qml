import QtQuick
import QtQuick.Controls
import Velmora

// The search tab ("Cari", also the page of "/search"): the search box and the filter bar over
// either the explore view (nothing asked yet) or the results, which grow page by page.
Page {
    id: page
    property string routeName
    property var routeArguments
    title: "Cari"
    Accessible.name: title

    readonly property SearchPageController controller: Registry.find("SearchPageController")
    readonly property CataloguePager pager: controller.pager
    readonly property bool loaded: pager.items.loaded

    background: Rectangle { color: ThemeController.colors.background }

    // Chosen as a tab, the page is there to be typed into.
    function tabChosen() { searchBox.input.forceActiveFocus() }

    // How many books a search found (its first page), spoken as each search's answer arrives:
    // the list itself says nothing when it fills.
    SpokenNotice {
        id: spoken
        objectName: "searchCountSpoken"
    }
    Connections {
        target: page.pager
        function onFirstPageApplied() {
            const found = page.pager.items.count
            if (page.controller.tampilkanHasil)
                spoken.say(found > 0 ? found + " buku ditemukan" : "Buku yang Anda cari tidak ada")
        }
    }

    ContentFrame {
        anchors.fill: parent
        maxWidth: 1200

        Column {
            id: kepala
            width: parent.width
            topPadding: 16
            leftPadding: ResponsiveHelper.horizontalPadding
            rightPadding: ResponsiveHelper.horizontalPadding
            spacing: Dimens.spacingM

            Text {
                text: "Pencarian"
                font.pixelSize: Dimens.fontHeadline
                font.bold: true
                color: ThemeController.colors.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            SearchBox {
                id: searchBox
                objectName: "searchBox"
                width: kepala.width - kepala.leftPadding - kepala.rightPadding
                hint: "Buku apa yang ingin kamu baca?"
                // The box shows the query the results belong to, also when the page is built
                // again over a controller that kept them.
                text: page.controller.query
                Accessible.role: Accessible.EditableText
                Accessible.name: hint
                onChanged: function (text) { page.controller.search(text) }
            }
            KatalogFilterBar {
                objectName: "filterBar"
                filter: page.controller.filter
                onApplied: page.controller.terapkanFilter()
            }
        }

        Item {
            id: body
            y: kepala.height + 8
            width: parent.width
            height: parent.height - y

            SearchJelajahi {
                objectName: "jelajahi"
                anchors.fill: parent
                visible: !page.controller.tampilkanHasil
                controller: page.controller
            }

            Item {
                id: hasil
                objectName: "hasil"
                anchors.fill: parent
                visible: page.controller.tampilkanHasil

                // Placeholder rows until the first answer.
                Column {
                    objectName: "searchSkeleton"
                    visible: !page.loaded
                    x: ResponsiveHelper.horizontalPadding
                    width: parent.width - 2 * x
                    spacing: Dimens.spacingM
                    Repeater {
                        model: 10
                        Row {
                            spacing: Dimens.spacingM
                            BookCardSkeleton { width: 75; height: 110 }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: Dimens.spacingS
                                Repeater {
                                    model: [0.7, 0.5, 0.35]
                                    Rectangle {
                                        required property real modelData
                                        width: (hasil.width - 120) * modelData
                                        height: 12
                                        radius: 4
                                        color: ThemeController.colors.border
                                    }
                                }
                            }
                        }
                    }
                }

                EmptyList {
                    objectName: "searchEmpty"
                    visible: page.loaded && page.pager.items.count === 0
                    y: 32
                    message: "Buku yang Anda cari tidak ada"
                }

                ListView {
                    id: results
                    objectName: "searchResults"
                    anchors.fill: parent
                    leftMargin: ResponsiveHelper.horizontalPadding
                    rightMargin: ResponsiveHelper.horizontalPadding
                    visible: page.loaded && count > 0
                    clip: true
                    spacing: Dimens.spacingXs
                    model: page.pager.items
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    boundsBehavior: Flickable.StopAtBounds
                    reuseItems: true
                    Accessible.role: Accessible.List
                    Accessible.name: "Hasil pencarian"
                    ScrollBar.vertical: ScrollBar {}

                    // Only a move of the position counts: the progress row coming and going
                    // changes the content's height at the end (see BookGrid).
                    onContentYChanged: report()
                    function report() {
                        if (visible && contentHeight > height)
                            page.pager.items.fetchMoreAtEnd(contentY - originY,
                                                            Math.max(0, contentHeight + topMargin + bottomMargin - height))
                    }

                    delegate: BookCardHorz {
                        id: row
                        required property int index
                        required coverId
                        required title
                        required author
                        required property string priceTokens
                        required readyCopies
                        required promo
                        objectName: "hasil-" + index
                        width: results.width - results.leftMargin - results.rightMargin
                        price: row.priceTokens
                        Accessible.name: row.title
                        onTapped: page.pager.openBook(index)
                    }
                    footer: Item {
                        width: results.width
                        height: page.pager.isLoadingMore ? 48 : 0
                        BusyIndicator {
                            objectName: "loadMoreIndicator"
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            visible: page.pager.isLoadingMore
                            running: visible
                        }
                    }
                }
            }
        }
    }
}
