import QtQuick
import Velmora

// A catalogue category as a tinted shape with its initials; stronger when selected.
Item {
    id: badge
    property string name
    property bool selected: false
    readonly property string initials: WidgetHelpers.inisial(name)
    readonly property color tint: WidgetHelpers.primaryContainer(ThemeController.seedColor,
                                                                  ThemeController.isDark)

    implicitWidth: 56
    implicitHeight: 56

    TintedIcon {
        anchors.centerIn: parent
        icon: "assets/icons/category-bg.svg"
        color: ThemeController.translucent(badge.tint, badge.selected ? 0.75 : 0.25)
        size: 56
    }
    Text {
        anchors.centerIn: parent
        text: badge.initials
        font.pixelSize: Dimens.fontBody
        font.bold: true
        color: ThemeController.colors.primary
    }
}
