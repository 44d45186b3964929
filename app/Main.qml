import QtQuick
import QtQuick.Controls.Material
import Velmora

// The root view: the navigator's current page fills it, in the theme of ThemeController.
Item {
    id: root
    anchors.fill: parent

    // On the window, not on this item: popups (sheets, menus, tooltips) stand in the window's
    // overlay, outside this item, and take their style from the window.
    Binding {
        target: root.Window.window
        property: "Material.theme"
        value: ThemeController.isDark ? Material.Dark : Material.Light
    }
    Binding {
        target: root.Window.window
        property: "Material.primary"
        value: ThemeController.seedColor
    }
    Binding {
        target: root.Window.window
        property: "Material.accent"
        value: ThemeController.colors.primary
    }
    Binding {
        target: root.Window.window
        property: "Material.background"
        value: ThemeController.colors.background
    }
    Binding {
        target: root.Window.window
        property: "Material.foreground"
        value: ThemeController.colors.textPrimary
    }

    Rectangle {
        anchors.fill: parent
        color: ThemeController.colors.background
    }

    Item {
        id: pageHost
        objectName: "pageHost"
        anchors.fill: parent
    }

    // The floating notices, over every page and popup: beside the popups' layer, on the window's
    // root, once this view is in the window.
    NoticeHost {
        parent: root.Window.contentItem ? root.Window.contentItem : root
    }

    FocusReveal {}
}
