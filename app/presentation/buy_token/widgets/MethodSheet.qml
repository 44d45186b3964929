import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The payment-method sheet: QRIS, or a virtual account at one of five banks. A choice closes the
// sheet and is then handed on through `chosen`; closing it any other way chooses nothing.
BottomSheet {
    id: sheet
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
    Rectangle {
        id: qrisTile
        objectName: "methodQris"
        width: sheet.bodyWidth
        height: 64
        radius: Dimens.radiusM
        color: qrisHover.hovered ? ThemeController.colors.surfaceAlt : ThemeController.colors.surface
        border.width: activeFocus ? 2 : 1
        border.color: activeFocus ? ThemeController.colors.primary : ThemeController.colors.border
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "QRIS"
        Accessible.description: "Scan dengan bank / e-wallet apa pun"
        Accessible.onPressAction: sheet.choose("QRIS", "")
        Keys.onReturnPressed: sheet.choose("QRIS", "")
        Keys.onSpacePressed: sheet.choose("QRIS", "")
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
        HoverHandler { id: qrisHover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: sheet.choose("QRIS", "") }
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
            Rectangle {
                required property string modelData
                objectName: "bank" + modelData
                width: bankText.implicitWidth + 2 * Dimens.spacingL
                height: 40
                radius: height / 2
                color: bankHover.hovered ? ThemeController.colors.surfaceAlt : ThemeController.colors.surface
                border.width: activeFocus ? 2 : 1
                border.color: activeFocus ? ThemeController.colors.primary : ThemeController.colors.border
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "Virtual Account " + modelData
                Accessible.onPressAction: sheet.choose("VA", modelData)
                Keys.onReturnPressed: sheet.choose("VA", modelData)
                Keys.onSpacePressed: sheet.choose("VA", modelData)
                Text {
                    id: bankText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: parent.modelData
                    font.pixelSize: Dimens.fontBody
                    font.weight: Font.Medium
                    color: ThemeController.colors.textPrimary
                }
                HoverHandler { id: bankHover; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: sheet.choose("VA", parent.modelData) }
            }
        }
    }
}
