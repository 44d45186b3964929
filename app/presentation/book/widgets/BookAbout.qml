import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The facts of the book in a bordered box, label and value side by side (2 : 3); no box when
// no fact has a value.
Rectangle {
    id: about

    // A list model of BookFact records (RecordListModelBase, which QML cannot name).
    property var facts: null

    objectName: "bookFacts"
    visible: facts && facts.count > 0
    implicitHeight: visible ? rows.implicitHeight + 2 * Dimens.spacingL : 0
    radius: Dimens.radiusM
    color: "transparent"
    border.width: 1
    border.color: ThemeController.colors.border

    ColumnLayout {
        id: rows
        x: Dimens.spacingL
        y: Dimens.spacingL
        width: parent.width - 2 * Dimens.spacingL
        spacing: Dimens.spacingM

        Repeater {
            model: about.facts
            delegate: RowLayout {
                id: fact
                required property string label
                required property var nilai
                Layout.fillWidth: true
                spacing: Dimens.spacingM
                // One node for the row: its two labels are left out.
                Accessible.role: Accessible.StaticText
                Accessible.name: label + ": " + nilai
                Label {
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    Layout.alignment: Qt.AlignTop
                    text: fact.label
                    wrapMode: Text.Wrap
                    color: ThemeController.colors.textSecondary
                    font.pixelSize: Dimens.fontBody
                }
                Label {
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    Layout.alignment: Qt.AlignTop
                    textFormat: Text.PlainText
                    text: fact.nilai
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignRight
                    color: ThemeController.colors.textPrimary
                    font.pixelSize: Dimens.fontBody
                    font.weight: Font.Medium
                }
            }
        }
    }
}
