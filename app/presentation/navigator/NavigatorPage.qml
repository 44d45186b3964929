import QtQuick
import QtQuick.Controls
import Velmora

// The navigation shell ("/"): the four main tabs under a bottom bar on a compact window, beside a
// navigation rail (extended on an expanded window) otherwise. Both layouts share the selected tab
// of the shell's controller; each builds a tab's page the first time it is shown and then keeps it.
Item {
    id: page
    property string routeName
    property var routeArguments

    readonly property NavigatorController controller: Registry.find("NavigatorController")
    readonly property TabController tabs: controller.tabs
    readonly property bool wide: ResponsiveHelper.windowSize !== WindowSize.Compact
    readonly property bool expanded: ResponsiveHelper.windowSize === WindowSize.Expanded
    readonly property bool onTop: Navigator.currentRoute === "/"

    readonly property var destinations: [
        { label: "Beranda", icon: "assets/icons/home.svg", page: "qrc:/Velmora/presentation/index/IndexPage.qml" },
        { label: "Cari", icon: "assets/icons/search.svg", page: "qrc:/Velmora/presentation/search/SearchPage.qml" },
        { label: "Buku Saya", icon: "assets/icons/collections-bookmark.svg", page: "qrc:/Velmora/presentation/buku_saya/BukuSayaPage.qml" },
        { label: "Akun", icon: "assets/icons/person.svg", page: "qrc:/Velmora/presentation/profile/ProfilePage.qml" }
    ]

    Rectangle {
        anchors.fill: parent
        color: ThemeController.colors.background
    }

    // Notices stand beside the rail while it shows, not over its logo and destinations.
    Binding {
        target: Notifier
        property: "leadingInset"
        value: page.wide && page.onTop ? side.width : 0
    }

    // One tab stack for both layouts, beside the rail or above the bar: a change of layout as
    // the window is resized keeps the tabs' pages, their scroll positions and carousels.
    Item {
        objectName: page.wide ? "wideShell" : "compactShell"
        anchors.fill: parent

        Loader {
            id: side
            active: page.wide
            height: parent.height
            sourceComponent: Row {
                NavRail {
                    objectName: "navRail"
                    height: parent.height
                    extended: page.expanded
                    tabs: page.tabs
                    destinations: page.destinations
                }
                Rectangle {
                    width: 1
                    height: parent.height
                    color: ThemeController.colors.border
                }
            }
        }
        LazyTabStack {
            objectName: "tabStack"
            x: page.wide ? side.width : 0
            width: parent.width - x
            height: parent.height - (page.wide ? 0 : bottom.height)
            tabs: page.tabs
            destinations: page.destinations
        }
        Loader {
            id: bottom
            active: !page.wide
            anchors.bottom: parent.bottom
            width: parent.width
            sourceComponent: BottomTabBar {
                objectName: "bottomBar"
                tabs: page.tabs
                destinations: page.destinations
            }
        }
    }

    // Back requests on the shell: Escape, Alt+Left, the keyboard's and the mouse's back buttons.
    Shortcut {
        sequences: [StandardKey.Back, "Esc", "Back"]
        enabled: page.onTop && page.visible
        onActivated: page.controller.back()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        enabled: page.onTop
        onTapped: page.controller.back()
    }
}
