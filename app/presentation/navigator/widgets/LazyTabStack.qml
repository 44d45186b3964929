import QtQuick
import Velmora

// The tab pages of the shell: a page is built the first time its tab is selected and then kept,
// hidden, while another tab shows, so each tab keeps its state. A tab coming into view fades in;
// a page with a `tabChosen()` function hears each time its tab is chosen (to take the focus,
// or to bring its lists up to date).
Item {
    id: stack
    property TabController tabs
    property var destinations: []
    property var visited: ({})

    function chosen(tab) {
        if (tab.current && tab.item && typeof tab.item.tabChosen === "function")
            tab.item.tabChosen()
    }
    function visit(i) {
        if (visited[i])
            return
        const next = Object.assign({}, visited)
        next[i] = true
        visited = next
    }
    Component.onCompleted: if (tabs) visit(tabs.index)
    Connections {
        target: stack.tabs
        function onIndexChanged() { stack.visit(stack.tabs.index) }
    }

    Repeater {
        model: stack.destinations.length
        Loader {
            id: tab
            required property int index
            readonly property bool current: stack.tabs !== null && stack.tabs.index === index
            objectName: "tab-" + index
            width: stack.width
            height: stack.height
            active: stack.visited[index] === true
            visible: current
            opacity: current ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
            }
            source: stack.destinations[index].page
            // After the page has been shown: an item out of sight takes no focus.
            onCurrentChanged: if (current) Qt.callLater(stack.chosen, tab)
            onLoaded: {
                // A page still standing in for its screen shows the tab's name.
                if (item && item.tabLabel !== undefined)
                    item.tabLabel = stack.destinations[index].label
                if (current)
                    Qt.callLater(stack.chosen, tab)
            }
        }
    }
}
