import QtQuick
import QtQuick.Layouts
import Velmora

// One university of the search list: its logo in a circle, its name and code, a chevron. A
// click, Space or Enter chooses it.
Clickable {
    id: row

    property string nama
    property string kode
    property string logoUrl
    property bool showDivider: true
    signal tapped()

    implicitHeight: layout.implicitHeight + 24 + (showDivider ? 1 : 0)
    showsFocusRing: false
    Accessible.name: nama + ", kode " + kode

    onClicked: row.tapped()

    background: Rectangle {
        color: ThemeController.colors.textPrimary
        opacity: row.down ? 0.08 : (row.hovered || row.visualFocus ? 0.04 : 0)
    }

    RowLayout {
        id: layout
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Dimens.spacingM }
        spacing: Dimens.spacingL

        RoundLogo {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            source: row.logoUrl
            fallbackMargin: 8
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: row.nama
                font.pixelSize: Dimens.fontBody
                font.weight: Font.DemiBold
                color: ThemeController.colors.textPrimary
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: "Kode: " + row.kode
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textSecondary
            }
        }
        TintedIcon {
            icon: "assets/icons/chevron-right.svg"
            color: ThemeController.colors.textMuted
            size: 20
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        visible: row.showDivider
        color: ThemeController.colors.border
    }
}
