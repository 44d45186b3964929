import QtQuick
import Velmora

// The frame every reader's bottom bar stands in: the surface with its top border, the page
// moves in the middle and the zoom at the end; height 0 in immersive mode (animated).
Rectangle {
    id: frame

    required property var reader
    required property ReaderActions commands
    // What the page number in the middle reads.
    property string pageText: String(reader.currentPage)
    // A bar's own buttons, at the start: first in the Tab order too.
    default property alias leading: leadingSlot.data

    // Animated through a plain property: a Behavior cannot sit on an attached one.
    property real barHeight: reader.mode !== ReaderMode.Paging ? 0 : Dimens.appBarHeight
    Behavior on barHeight { NumberAnimation { duration: 150 } }
    implicitHeight: barHeight
    visible: barHeight > 0
    clip: true
    color: ThemeController.colors.surface

    Rectangle {
        width: parent.width
        height: 1
        color: ThemeController.colors.border
    }

    Item {
        id: leadingSlot
        anchors.fill: parent
    }
    ReaderPageNav {
        anchors.centerIn: parent
        commands: frame.commands
        text: frame.pageText
    }
    ReaderZoomButtons {
        anchors.right: parent.right
        anchors.rightMargin: Dimens.spacingS
        anchors.verticalCenter: parent.verticalCenter
        commands: frame.commands.zoom
    }
}
