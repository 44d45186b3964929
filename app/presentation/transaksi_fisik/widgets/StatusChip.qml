import QtQuick
import Velmora

// A status filter chip: filled in the primary colour while its value is the current filter.
Rectangle {
    id: chip
    property string label
    property string value
    property string current
    signal selected(string value)

    readonly property bool isSelected: value === current

    implicitWidth: text.implicitWidth + 2 * Dimens.spacingL
    implicitHeight: 36
    radius: height / 2
    color: isSelected ? ThemeController.colors.primary : "transparent"
    border.width: isSelected ? 0 : 1
    border.color: ThemeController.colors.border
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checked: isSelected
    Accessible.onPressAction: chip.selected(chip.value)
    Keys.onReturnPressed: chip.selected(chip.value)
    Keys.onSpacePressed: chip.selected(chip.value)

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: ThemeController.colors.primary
        visible: chip.activeFocus
    }
    Text {
        id: text
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: chip.label
        font.pixelSize: Dimens.fontBody
        color: chip.isSelected ? ThemeController.colors.onPrimary : ThemeController.colors.textSecondary
    }
    TapHandler { onTapped: chip.selected(chip.value) }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
