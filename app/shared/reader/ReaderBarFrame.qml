import QtQuick
import QtQuick.Controls
import Velmora

// The frame every reader's bottom bar stands in: the surface with its top border, a bar's own
// buttons at the start, the page indicator in the middle and an empty space as wide as an icon
// at the end; height 0 in immersive mode (animated).
Rectangle {
    id: frame

    required property var reader
    // What the page indicator reads.
    property string pageText: String(reader.currentPage)
    // A bar's own buttons, at the start.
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
    Label {
        objectName: "pageIndicator"
        anchors.centerIn: parent
        text: frame.pageText
        color: ThemeController.colors.textPrimary
        font.pixelSize: Dimens.fontBody
        Accessible.role: Accessible.StaticText
        Accessible.name: "Halaman " + text
    }
    // Keeps the indicator centred against the icon at the start.
    Item {
        anchors.right: parent.right
        anchors.rightMargin: Dimens.spacingS
        width: 22
        height: parent.height
    }
}
