import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora

// The sort menu of the catalogue filter bar. Choosing another order sets it, closes the menu and
// asks the owner to reload; choosing the order already set does nothing.
BottomSheet {
    id: sheet
    title: "Urutkan"
    objectName: "sortSheet"
    property KatalogFilter filter
    signal applied

    Text {
        text: "Urutkan"
        font.pixelSize: Dimens.fontSubtitle
        font.bold: true
        color: ThemeController.colors.textPrimary
    }
    Item { width: 1; height: 8 }
    Repeater {
        model: WidgetHelpers.urutan
        delegate: RadioButton {
            required property int index
            required property sortChoice modelData
            objectName: "sortChoice-" + index
            width: sheet.bodyWidth
            padding: 0
            text: modelData.label
            Accessible.name: text
            // The ring around the whole row: the style's halo is too faint on the dark sheet.
            ClickSupport { focusRadius: 4 }
            checkable: false
            checked: sheet.filter !== null && sheet.filter.urut === modelData.key
            Material.accent: ThemeController.colors.primary
            contentItem: Text {
                leftPadding: parent.indicator.width + parent.spacing
                text: parent.text
                color: ThemeController.colors.textPrimary
                font.pixelSize: Dimens.fontBody
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: {
                if (!sheet.filter || sheet.filter.urut === modelData.key)
                    return
                sheet.filter.urut = modelData.key
                sheet.close()
                sheet.applied()
            }
        }
    }
}
