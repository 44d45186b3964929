import QtQuick
import Velmora

// A fully rounded status label: its text in the status colour on that colour at 12 %.
Rectangle {
    id: badge
    property string text
    // A theme colour role name: "primary", "warning", "danger", "textSecondary", ...
    property string role: "primary"
    readonly property color tone: {
        const c = ThemeController.colors
        switch (role) {
        case "warning": return c.warning
        case "danger": return c.danger
        case "textSecondary": return c.textSecondary
        case "success": return c.success
        default: return c.primary
        }
    }
    implicitWidth: label.implicitWidth + 2 * Dimens.spacingS
    implicitHeight: label.implicitHeight + Dimens.spacingXs
    radius: height / 2
    color: ThemeController.translucent(tone, 0.12)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Text {
        id: label
        anchors.centerIn: parent
        text: badge.text
        color: badge.tone
        font.pixelSize: Dimens.fontCaption
        font.weight: Font.Medium
    }
}
