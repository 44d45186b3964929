import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The payment-method sheet: QRIS, or a virtual account at one of five banks. A choice closes the
// sheet and is then handed on through `chosen`; closing it any other way chooses nothing.
BottomSheet {
    id: sheet
    title: "Metode Pembayaran"
    closeButton: true
    signal chosen(string metode, string bankCode)

    function choose(metode, bank) {
        sheet.close()
        sheet.chosen(metode, bank)
    }

    Rectangle {
        // The grab handle.
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 4
        radius: 2
        color: ThemeController.colors.border
    }
    Item { width: 1; height: Dimens.spacingM }
    Text {
        text: "Metode Pembayaran"
        font.pixelSize: Dimens.fontTitle
        font.weight: Font.Bold
        color: ThemeController.colors.textPrimary
    }
    Item { width: 1; height: Dimens.spacingM }
    Clickable {
        id: qrisTile
        objectName: "methodQris"
        width: sheet.bodyWidth
        height: 64
        showsFocusRing: false
        Accessible.name: "QRIS"
        Accessible.description: "Scan dengan bank / e-wallet apa pun"
        onClicked: sheet.choose("QRIS", "")
        background: Rectangle {
            radius: Dimens.radiusM
            color: qrisTile.hovered ? ThemeController.colors.surfaceAlt : ThemeController.colors.surface
            border.width: qrisTile.visualFocus ? 2 : 1
            border.color: qrisTile.visualFocus ? ThemeController.colors.primary : ThemeController.colors.border
        }
        RowLayout {
            anchors.fill: parent
            anchors.margins: Dimens.spacingM
            spacing: Dimens.spacingM
            TintedIcon { icon: "assets/icons/qr.svg"; color: ThemeController.colors.primary; size: 28 }
            Column {
                Layout.fillWidth: true
                Text {
                    text: "QRIS"
                    font.pixelSize: Dimens.fontBody
                    font.weight: Font.DemiBold
                    color: ThemeController.colors.textPrimary
                }
                Text {
                    text: "Scan dengan bank / e-wallet apa pun"
                    font.pixelSize: Dimens.fontCaption
                    color: ThemeController.colors.textSecondary
                }
            }
            TintedIcon { icon: "assets/icons/chevron-right.svg"; color: ThemeController.colors.textSecondary; size: 20 }
        }
    }
    Item { width: 1; height: Dimens.spacingL }
    Text {
        text: "Virtual Account"
        font.pixelSize: Dimens.fontSubtitle
        font.weight: Font.DemiBold
        color: ThemeController.colors.textPrimary
    }
    Text {
        text: "Minimal 100 token"
        font.pixelSize: Dimens.fontCaption
        color: ThemeController.colors.textMuted
    }
    Item { width: 1; height: Dimens.spacingS }
    Flow {
        width: sheet.bodyWidth
        spacing: Dimens.spacingS
        Repeater {
            model: ["BCA", "BNI", "BRI", "MANDIRI", "PERMATA"]
            Clickable {
                id: bank
                required property string modelData
                objectName: "bank" + modelData
                width: bankText.implicitWidth + 2 * Dimens.spacingL
                height: 40
                showsFocusRing: false
                Accessible.name: "Virtual Account " + modelData
                onClicked: sheet.choose("VA", modelData)
                background: Rectangle {
                    radius: height / 2
                    color: bank.hovered ? ThemeController.colors.surfaceAlt : ThemeController.colors.surface
                    border.width: bank.visualFocus ? 2 : 1
                    border.color: bank.visualFocus ? ThemeController.colors.primary : ThemeController.colors.border
                }
                Text {
                    id: bankText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: parent.modelData
                    font.pixelSize: Dimens.fontBody
                    font.weight: Font.Medium
                    color: ThemeController.colors.textPrimary
                }
            }
        }
    }
}
