import QtQuick
import QtQuick.Controls.Material
import Velmora

// The root view: the navigator's current page fills it, in the theme of ThemeController.
Item {
    id: root
    anchors.fill: parent

    Material.theme: ThemeController.isDark ? Material.Dark : Material.Light
    Material.primary: ThemeController.seedColor
    Material.accent: ThemeController.colors.primary
    Material.background: ThemeController.colors.background
    Material.foreground: ThemeController.colors.textPrimary

    Rectangle {
        anchors.fill: parent
        color: ThemeController.colors.background
    }

    Item {
        id: pageHost
        objectName: "pageHost"
        anchors.fill: parent
    }

    // The floating notices, over every page.
    NoticeHost {}
}
