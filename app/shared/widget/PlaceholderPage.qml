import QtQuick
import QtQuick.Controls
import Velmora

// A plain page that shows its route name; stands in for screens that are not built yet. As a
// route its app bar always offers a way back; as a tab of the navigation shell it has no bar.
Page {
    id: page

    property string routeName
    // Set when it stands in for a tab of the navigation shell.
    property string tabLabel
    property var routeArguments
    property alias backAction: bar.backAction

    title: page.tabLabel.length > 0 ? page.tabLabel : page.routeName
    Accessible.name: title

    background: Rectangle { color: ThemeController.colors.background }
    header: AppBar {
        id: bar
        visible: page.tabLabel.length === 0
        title: page.title
    }

    Text {
        anchors.centerIn: parent
        text: page.tabLabel.length > 0 ? page.tabLabel : "Halaman ini belum tersedia."
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textSecondary
    }
}
