import QtQuick
import Velmora

// One shelf of "Buku Saya": its title over a row of covers, or "Belum ada buku". A cover shows
// its file on this computer first, else its image on the service, else the book placeholder.
Column {
    id: shelf
    property string title
    // The shelf's covers (a list of shelfCover).
    property var items: []
    readonly property int count: items ? items.length : 0
    signal opened(int index)

    width: parent ? parent.width : 360
    spacing: 0

    Text {
        x: 20
        width: shelf.width - 40
        topPadding: 12
        bottomPadding: 12
        text: shelf.title
        font.pixelSize: 15
        font.bold: true
        color: ThemeController.colors.textPrimary
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Item {
        visible: shelf.count === 0
        width: shelf.width
        height: visible ? 90 : 0
        Text {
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
        visible: shelf.count > 0
        width: shelf.width
        height: visible ? 132 : 0
        orientation: ListView.Horizontal
        leftMargin: 20
        rightMargin: 20
        spacing: Dimens.spacingM
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: shelf.items
        delegate: Clickable {
            id: entry
            required property int index
            required property shelfCover modelData
            readonly property bool tappable: modelData.tappable === true
            readonly property string coverName: modelData.judul.length > 0 ? modelData.judul : "Sampul buku"
            readonly property bool useNetwork: modelData.localPath.length === 0
                                               || local.status === Image.Error
            objectName: shelf.objectName + "-" + entry.index
            width: 92
            height: 132

            Rectangle {
                anchors.fill: parent
                color: ThemeController.colors.surfaceAlt
            }
            // Without a cover (a book no longer in the collection has none), the icon and the
            // title say which book it is.
            Column {
                objectName: shelf.objectName + "-" + entry.index + "-placeholder"
                anchors.centerIn: parent
                width: parent.width - 2 * Dimens.spacingS
                visible: local.status !== Image.Ready && !network.ready
                spacing: Dimens.spacingXs
                TintedIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: "assets/icons/menu-book.svg"
                    color: ThemeController.colors.textMuted
                    size: 32
                }
                Text {
                    width: parent.width
                    visible: text.length > 0
                    textFormat: Text.PlainText
                    text: entry.modelData.judul
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.pixelSize: Dimens.fontCaption
                    color: ThemeController.colors.textSecondary
                }
            }
            Image {
                id: local
                anchors.fill: parent
                visible: status === Image.Ready
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize: Qt.size(184, 264)
                source: entry.modelData.localPath
            }
            NetworkImage {
                id: network
                anchors.fill: parent
                visible: entry.useNetwork && ready
                placeholder: false
                assetId: entry.useNetwork ? entry.modelData.coverId : ""
                description: entry.coverName
            }
            RoundedCorners {
                radius: 8
                color: ThemeController.colors.background
            }

            // A cover that opens nothing is only a picture.
            Accessible.ignored: !entry.tappable
            Accessible.name: entry.coverName
            focusPolicy: entry.tappable ? Qt.StrongFocus : Qt.NoFocus
            hoverEnabled: entry.tappable
            onClicked: if (entry.tappable) shelf.opened(entry.index)
        }
    }

    Item { width: 1; height: 8 }
}
