import QtQuick
import QtQuick.Templates as T
import Velmora

// A status filter chip: filled in the primary colour while its value is the current filter.
T.RadioButton {
    id: chip
    property string label
    property string value
    property string current
    signal selected(string value)

    readonly property bool isSelected: value === current

    implicitWidth: labelText.implicitWidth + 2 * Dimens.spacingL
    implicitHeight: 36
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0
    // The list decides the filter; a click only asks.
    checkable: false
    checked: isSelected
    Accessible.name: label
    Accessible.checked: isSelected
    onClicked: chip.selected(chip.value)

    ClickSupport { focusRadius: chip.height / 2 }

    background: Rectangle {
        radius: height / 2
        color: chip.isSelected ? ThemeController.colors.primary : "transparent"
        border.width: chip.isSelected ? 0 : 1
        border.color: ThemeController.colors.border
    }
    Text {
        id: labelText
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: chip.label
        font.pixelSize: Dimens.fontBody
        color: chip.isSelected ? ThemeController.colors.onPrimary : ThemeController.colors.textSecondary
    }
}
