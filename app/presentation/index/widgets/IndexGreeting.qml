import QtQuick
import Velmora

// "Hai " and the member's name beside his photo (a person icon without one).
Item {
    id: root
    property string nama
    property string photoId

    implicitHeight: 40 + 2 * 12

    Item {
        id: avatar
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: ThemeController.colors.surfaceAlt
        }
        TintedIcon {
            anchors.centerIn: parent
            visible: root.photoId.length === 0 || photo.status === Image.Error
            icon: "assets/icons/person.svg"
            color: ThemeController.colors.textMuted
            size: 24
        }
        NetworkImage {
            id: photo
            anchors.fill: parent
            visible: root.photoId.length > 0
            assetId: root.photoId
            placeholderColor: ThemeController.colors.surfaceAlt
            opacity: ready ? 1 : 0
            description: "Foto profil"
        }
        RoundedCorners {
            radius: 20
            color: ThemeController.colors.background
        }
    }
    AppText {
        objectName: "greeting"
        x: avatar.x + avatar.width + 12
        width: parent.width - x - 20
        anchors.verticalCenter: parent.verticalCenter
        text: "Hai " + root.nama
        font.pixelSize: Dimens.fontHeadline
        font.bold: true
        color: ThemeController.colors.textPrimary
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
