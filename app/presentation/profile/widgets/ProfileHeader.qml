import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The round photo with its edit button, the name, the member number and the status chips.
ColumnLayout {
    id: header

    required property ProfileController controller
    signal editPhoto()

    spacing: Dimens.spacingS

    Item {
        id: photoBox
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 132
        implicitHeight: 132

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ThemeController.colors.surfaceAlt
        }
        TintedIcon {
            objectName: "fotoPlaceholder"
            anchors.centerIn: parent
            visible: !header.controller.hasPhoto || photo.status !== Image.Ready
            icon: header.controller.perempuan ? "assets/icons/person-female.svg" : "assets/icons/person.svg"
            color: ThemeController.colors.textMuted
            size: 84
            Accessible.role: Accessible.Graphic
            Accessible.name: "Foto profil kosong"
        }
        Image {
            id: photo
            objectName: "fotoProfil"
            anchors.fill: parent
            visible: header.controller.hasPhoto
            source: header.controller.hasPhoto ? ApiPath.publicAsset(header.controller.fotoId) : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            sourceSize: Qt.size(264, 264)
            opacity: status === Image.Ready ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
            Accessible.role: Accessible.Graphic
            Accessible.name: "Foto profil"
        }
        // A ring in the page colour rounds the square photo off.
        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 80
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 40
            border.color: ThemeController.colors.background
        }
        Spinner {
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: header.controller.hasPhoto && photo.status === Image.Loading
            running: visible
            color: ThemeController.colors.primary
        }
        Rectangle {
            objectName: "fotoBusy"
            anchors.fill: parent
            radius: width / 2
            visible: header.controller.isPhotoBusy
            // A dark veil in both modes: the darkest role of the palette, half seen through.
            readonly property color shade: ThemeController.isDark ? ThemeController.colors.background
                                                                  : ThemeController.colors.textPrimary
            color: ThemeController.translucent(shade, 0.55)
            Spinner {
                anchors.centerIn: parent
                width: 28
                height: 28
                running: parent.visible
                color: ThemeController.colors.onPrimary
            }
        }
        Clickable {
            objectName: "ubahFoto"
            width: 36
            height: 36
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            showsFocusRing: false
            Accessible.name: "Ubah foto profil"
            background: Rectangle {
                radius: width / 2
                color: ThemeController.colors.primary
                border.width: parent.activeFocus ? 2 : 0
                border.color: ThemeController.colors.textPrimary
            }
            contentItem: Item {
                TintedIcon {
                    anchors.centerIn: parent
                    icon: "assets/icons/pencil.svg"
                    color: ThemeController.colors.onPrimary
                    size: 18
                }
            }
            onClicked: header.editPhoto()
        }
    }

    AppHeading {
        objectName: "namaProfil"
        Layout.fillWidth: true
        Layout.topMargin: Dimens.spacingS
        text: header.controller.nama
        font.pixelSize: Dimens.fontHeadline
        color: ThemeController.colors.textPrimary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    AppText {
        objectName: "nomorKeanggotaan"
        Layout.fillWidth: true
        visible: header.controller.nomorKeanggotaan.length > 0
        text: header.controller.nomorKeanggotaan
        font.pixelSize: Dimens.fontCaption
        color: ThemeController.colors.textSecondary
        horizontalAlignment: Text.AlignHCenter
    }
    // One centred row: a Flow has no width of its own to be centred by.
    Row {
        objectName: "profilCips"
        Layout.alignment: Qt.AlignHCenter
        spacing: Dimens.spacingS

        component Cip: Rectangle {
            property string label
            property color tint
            width: cipText.implicitWidth + 20
            height: cipText.implicitHeight + 8
            radius: height / 2
            color: ThemeController.translucent(tint, 0.14)
            AppText {
                id: cipText
                anchors.centerIn: parent
                text: parent.label
                color: parent.tint
                font.pixelSize: Dimens.fontCaption
                font.bold: true
            }
        }

        Cip {
            label: header.controller.isPending ? "Pending" : "Aktif"
            tint: header.controller.isPending ? ThemeController.colors.warning : ThemeController.colors.success
        }
        Cip {
            visible: header.controller.totalBukuFisikDipinjam > 0
            label: header.controller.totalBukuFisikDipinjam + " Buku Fisik Dipinjam"
            tint: ThemeController.colors.primary
        }
    }
}
