import QtQuick
import QtQuick.Controls

// A plain page that shows its route name; stands in for screens that are not built yet.
Item {
    id: page

    property string routeName

    Label {
        anchors.centerIn: parent
        text: page.routeName
    }
}
