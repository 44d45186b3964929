import QtQuick
import Velmora

// The detail's cover: at most 187 wide at 187:251, filled and cropped. Nothing while the image
// loads; "Sampul Kosong" without a cover id or when the image fails.
Item {
    id: cover

    property string coverId
    readonly property bool failed: coverId.length === 0 || image.status === Image.Error

    implicitWidth: 187
    implicitHeight: 251
    Accessible.role: Accessible.Graphic
    Accessible.name: failed ? "Sampul Kosong" : "Sampul buku"

    Rectangle {
        anchors.fill: parent
        visible: cover.failed
        radius: Dimens.radiusS
        color: ThemeController.colors.surfaceAlt
        border.width: 1
        border.color: ThemeController.colors.border
        Text {
            anchors.centerIn: parent
            text: "Sampul Kosong"
            color: ThemeController.colors.textSecondary
            font.pixelSize: Dimens.fontCaption
        }
    }
    Image {
        id: image
        objectName: "bookCoverImage"
        anchors.fill: parent
        visible: status === Image.Ready
        source: cover.coverId.length > 0 ? WidgetHelpers.publicAsset(cover.coverId) : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        smooth: true
        sourceSize.width: 374
    }
}
