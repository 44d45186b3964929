import QtQuick
import QtQuick.Controls
import Velmora

// The list area of a history: placeholders while the list is not loaded, the empty text when
// nothing passes, the cards otherwise. Pulling it down past 64 px asks for `refresh`, also when
// the empty text or a short list does not fill the area.
ListView {
    id: list

    required property RiwayatTab tab
    property string emptyText
    property int placeholderCount: 6
    signal refresh

    readonly property bool loaded: tab.items.loaded
    clip: true
    spacing: Dimens.spacingM
    boundsBehavior: Flickable.DragOverBounds
    model: loaded ? tab.items : null
    Accessible.role: Accessible.List
    Accessible.name: "Daftar riwayat"

    onDragEnded: if (contentY - originY < -64) list.refresh()
    // New content (placeholders, the empty text, the cards) is shown from its top.
    onLoadedChanged: Qt.callLater(list.positionViewAtBeginning)
    Connections {
        target: list.tab.items
        function onEmptyChanged() { Qt.callLater(list.positionViewAtBeginning) }
    }

    header: Loader {
        width: list.width
        active: !list.loaded || list.tab.items.empty
        sourceComponent: list.loaded ? empty : skeleton
        // A Loader keeps the height of the item it held last: without one it takes no room.
        height: active && item ? item.implicitHeight : 0
    }
    delegate: RiwayatCard {
        required property var model
        width: list.width
        record: model.record
    }

    Component {
        id: skeleton
        Column {
            spacing: Dimens.spacingM
            Repeater {
                model: list.placeholderCount
                Rectangle {
                    width: list.width
                    height: 100
                    radius: Dimens.radiusS
                    color: ThemeController.colors.surfaceAlt
                }
            }
        }
    }
    Component {
        id: empty
        EmptyList {
            objectName: "riwayatEmpty"
            width: list.width
            topPadding: Dimens.spacingXl
            message: list.emptyText
        }
    }
}
