import QtQuick
import QtQuick.Controls

// A plain page that shows its route name; stands in for screens that are not built yet.
Item {
    id: page

    property string routeName
    // Set when it stands in for a tab of the navigation shell.
    property string tabLabel

    Label {
        anchors.centerIn: parent
        text: page.routeName.length > 0 ? page.routeName : page.tabLabel
    }
}
