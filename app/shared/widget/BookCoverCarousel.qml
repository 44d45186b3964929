import QtQuick
import QtQuick.Controls
import Velmora

// A titled horizontal row of covers from catalogue items, optionally with rank numbers; a tap
// on a cover opens the book page with that item. Larger, and with arrows, on wide windows.
Column {
    id: carousel
    property string title
    // Catalogue items in display order: a list model with the book roles coverId and title (the
    // book page opens with the rows of a catalogue list; other models are shown only).
    property var items: null
    property bool ranked: false

    readonly property bool wide: ResponsiveHelper.windowSize !== WindowSize.Compact
    readonly property real k: wide ? 1.3 : 1
    readonly property int count: items ? items.count : 0
    readonly property alias list: list
    // Rows up to this long have every cover built (see the list's cache).
    readonly property int builtAtMost: 30

    width: parent ? parent.width : 360

    Item {
        width: carousel.width
        height: header.implicitHeight + 8 + 12
        Item {
            id: header
            x: 20
            y: 8
            width: parent.width - 20 - (carousel.wide ? 12 : 20)
            implicitHeight: Math.max(titleText.implicitHeight, arrows.visible ? arrows.height : 0)
            height: implicitHeight
            AppHeading {
                id: titleText
                objectName: "rowTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (arrows.visible ? arrows.width : 0)
                text: carousel.title
                elide: Text.ElideRight
            }
            Row {
                id: arrows
                objectName: "arrows"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: carousel.wide && carousel.count > 0
                Panah {
                    iconPath: "assets/icons/chevron-left.svg"
                    tip: "Geser ke kiri"
                    onTapped: carousel.geser(-1)
                }
                Panah {
                    iconPath: "assets/icons/chevron-right.svg"
                    tip: "Geser ke kanan"
                    onTapped: carousel.geser(1)
                }
            }
        }
    }

    Item {
        visible: carousel.count === 0
        width: carousel.width
        height: visible ? 90 : 0
        AppText {
            x: 20
            width: parent.width - 40
            anchors.verticalCenter: parent.verticalCenter
            text: "Belum ada buku"
            font.pixelSize: Dimens.fontBodySmall
            color: ThemeController.colors.textMuted
        }
    }

    ListView {
        id: list
        objectName: "covers"
        visible: carousel.count > 0
        width: carousel.width
        // Room above and below the covers for the focus ring, which the list's clip would cut.
        readonly property real ringRoom: 4
        height: visible ? 132 * carousel.k + 2 * ringRoom : 0
        orientation: ListView.Horizontal
        leftMargin: 20
        rightMargin: 20
        spacing: carousel.ranked ? 6 : 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // A short row builds every cover at once, so that a screen reader and Tab reach all of
        // them and not only those in view (a cover with its rank is at most about 172 px wide, 224 on wide
        // windows); a long one builds those near the view only, as a list does.
        cacheBuffer: carousel.count <= carousel.builtAtMost
                     ? Math.max(320, Math.ceil(carousel.count * (172 * carousel.k + spacing))) : 320
        model: carousel.items
        delegate: Item {
            id: entry
            required property int index
            required property string coverId
            // "-" for a book without a title.
            required property string title
            width: coverRow.width
            height: list.height
            Row {
                id: coverRow
                y: list.ringRoom
                spacing: 2
                AppText {
                    visible: carousel.ranked
                    anchors.bottom: parent.bottom
                    text: entry.index + 1
                    font.pixelSize: 54 * carousel.k
                    font.weight: Font.Black
                    lineHeight: 1.0
                    // Muted, yet readable on the background of either theme.
                    color: ThemeController.colors.textMuted
                }
                Clickable {
                    objectName: "cover-" + entry.index
                    width: 92 * carousel.k
                    height: 132 * carousel.k
                    Rectangle {
                        anchors.fill: parent
                        color: ThemeController.colors.surfaceAlt
                    }
                    NetworkImage {
                        id: image
                        anchors.fill: parent
                        assetId: entry.coverId
                        description: entry.title !== "-" ? entry.title : "Sampul buku"
                    }
                    // The placeholder for a missing id and for an image that failed.
                    TintedIcon {
                        anchors.centerIn: parent
                        visible: entry.coverId.length === 0 || image.status === Image.Error
                        icon: "assets/icons/book.svg"
                        color: ThemeController.colors.textMuted
                        size: 28
                    }
                    RoundedCorners {
                        radius: 8
                        color: ThemeController.colors.background
                    }
                    Accessible.name: image.description
                    onClicked: carousel.open(entry.index)
                }
            }
        }
        NumberAnimation {
            id: scroll
            target: list
            property: "contentX"
            duration: 300
            easing.type: Easing.OutCubic
        }
    }

    Item { width: 1; height: 20 }

    // Opens the book page with the item at this position (nothing for a model that is no
    // catalogue list).
    function open(row) {
        if (items && items.loaded !== undefined)
            BookRoutes.openBook(items, row)
    }

    // Scrolls by 0.8 of the visible width, never past either end.
    function geser(direction) {
        if (!list.visible)
            return
        const lowest = list.originX - list.leftMargin
        const highest = Math.max(lowest, list.originX + list.contentWidth + list.rightMargin - list.width)
        const target = Math.min(highest, Math.max(lowest, list.contentX + direction * 0.8 * list.width))
        scroll.stop()
        scroll.from = list.contentX
        scroll.to = target
        scroll.start()
    }
}
