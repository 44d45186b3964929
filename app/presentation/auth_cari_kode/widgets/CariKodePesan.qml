import QtQuick
import QtQuick.Layouts
import Velmora

// A centred message of the university search, optionally with one button below it.
Item {
    id: root

    property string message
    property string buttonText
    signal buttonClicked()

    anchors.fill: parent

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: Dimens.spacingXl
        Text {
            objectName: "pesanText"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.message
            font.pixelSize: Dimens.fontBodySmall
            lineHeight: 1.5
            color: ThemeController.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "cobaLagi"
            Layout.fillWidth: true
            visible: root.buttonText.length > 0
            type: ButtonType.Outlined
            text: root.buttonText
            onClicked: root.buttonClicked()
        }
    }
}
