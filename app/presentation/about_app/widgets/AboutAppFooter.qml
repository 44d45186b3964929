import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The links to the privacy policy and the terms, and the application's version.
ColumnLayout {
    id: footer

    spacing: Dimens.spacingS

    component Link: TextLink {
        signal activated()
        bold: true
        Accessible.name: text.trim()
        onClicked: activated()
    }
    component Plain: Text {
        font.pixelSize: Dimens.fontCaption
        color: ThemeController.colors.textSecondary
    }

    Flow {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: footer.width
        Plain { text: "Pelajari " }
        Link {
            objectName: "kebijakanPrivasi"
            text: "Kebijakan Privasi "
            onActivated: AboutAppLinks.bukaKebijakanPrivasi()
        }
        Plain { text: "serta " }
        Link {
            objectName: "syaratKetentuan"
            text: "Syarat & Ketentuan "
            onActivated: AboutAppLinks.bukaSyaratDanKetentuan()
        }
        Plain { text: "aplikasi" }
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        text: "Versi Aplikasi"
        font.pixelSize: Dimens.fontCaption
        color: ThemeController.colors.textSecondary
    }
    Text {
        objectName: "versiAplikasi"
        Layout.alignment: Qt.AlignHCenter
        text: "v" + Utils.versionName
        font.pixelSize: Dimens.fontBody
        font.bold: true
        color: ThemeController.colors.textPrimary
    }
}
