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

    // The sentence runs on one line, centred, and wraps between its parts when it does not fit.
    // A Flow has no width of its own: it gets the sentence's, up to the footer's, and the footer
    // takes the page's width through the item around it.
    Item {
        Layout.fillWidth: true
        implicitHeight: kalimat.implicitHeight
        Flow {
            id: kalimat
            objectName: "kalimatTautan"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, pelajari.implicitWidth + kebijakan.implicitWidth
                            + serta.implicitWidth + syarat.implicitWidth + aplikasi.implicitWidth)
            Plain { id: pelajari; text: "Pelajari " }
            Link {
                id: kebijakan
                objectName: "kebijakanPrivasi"
                text: "Kebijakan Privasi "
                onActivated: AboutAppLinks.bukaKebijakanPrivasi()
            }
            Plain { id: serta; text: "serta " }
            Link {
                id: syarat
                objectName: "syaratKetentuan"
                text: "Syarat & Ketentuan "
                onActivated: AboutAppLinks.bukaSyaratDanKetentuan()
            }
            Plain { id: aplikasi; text: "aplikasi" }
        }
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
