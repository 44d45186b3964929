import QtQuick
import QtQuick.Controls
import Velmora

// A plain page that shows its route name; stands in for screens that are not built yet. Its
// app bar always offers a way back.
Page {
    id: page

    property string routeName
    property var routeArguments
    property alias backAction: bar.backAction

    background: Rectangle { color: ThemeController.colors.background }
    header: AppBar {
        id: bar
        title: page.routeName
    }

    Text {
        anchors.centerIn: parent
        text: "Halaman ini belum tersedia."
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textSecondary
    }
}
