import QtQuick
import QtQuick.Controls
import Velmora

// The root view: the navigator's current page fills it.
Item {
    id: root
    anchors.fill: parent

    Item {
        id: pageHost
        objectName: "pageHost"
        anchors.fill: parent
    }
}
