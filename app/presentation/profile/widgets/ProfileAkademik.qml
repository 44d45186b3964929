import QtQuick
import QtQuick.Layouts
import Velmora

// The member's contact and academic details, one label and value per row.
ColumnLayout {
    id: details

    required property ProfileController controller

    visible: controller.detailLabels.length > 0
    spacing: Dimens.spacingS

    Repeater {
        model: details.controller.detailLabels
        delegate: RowLayout {
            id: row
            required property int index
            required property string modelData
            Layout.fillWidth: true
            spacing: Dimens.spacingS
            AppText {
                Layout.preferredWidth: 132
                Layout.alignment: Qt.AlignTop
                text: row.modelData
                font.pixelSize: Dimens.fontBody
                color: ThemeController.colors.textSecondary
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: details.controller.detailValues[index] ?? ""
                font.pixelSize: Dimens.fontBody
                font.weight: Font.DemiBold
                color: ThemeController.colors.textPrimary
                wrapMode: Text.Wrap
            }
        }
    }
}
