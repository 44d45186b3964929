import QtQuick
import QtQuick.Controls
import Velmora

// Pull-to-refresh for a vertical Flickable or ListView: pulling the list down past `threshold`
// and letting go runs `action`; the indicator stays until what the action returns (a promise or
// a task with then()) has finished. F5 does the same while the list is on screen.
//
//     PullToRefresh { flickable: list; action: function () { return controller.refresh() } }
//
// Place it over the list (same parent); it draws only its indicator.
Item {
    id: root
    property Flickable flickable
    property var action: null
    property real threshold: 64
    readonly property bool refreshing: busy
    property bool busy: false

    signal refreshed

    anchors.fill: flickable
    z: 10

    // How far the list is pulled past its top, 0 when it is not.
    readonly property real pull: flickable ? Math.max(0, -flickable.verticalOvershoot) : 0

    function refresh() {
        if (busy || !action)
            return
        busy = true
        let result
        try {
            result = action()
        } catch (e) {
            console.warn("Refresh failed:", e)
        }
        // A task's then() takes one callback; its steps report their own failures.
        if (result && typeof result.then === "function")
            result.then(function () { root.finish() })
        else
            finish()
    }
    function finish() {
        busy = false
        refreshed()
    }

    Component.onCompleted: {
        if (flickable)
            flickable.boundsBehavior = Flickable.DragAndOvershootBounds
    }

    Connections {
        target: root.flickable
        function onDraggingChanged() {
            if (!root.flickable.dragging && root.pull >= root.threshold)
                root.refresh()
        }
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: root.visible && root.enabled && root.flickable !== null
                 && root.flickable.visible
        onActivated: root.refresh()
    }

    // A screen reader's way to refresh, where the indicator comes to rest: over the whole list it
    // would stand for every item inside.
    Item {
        objectName: "refreshAction"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 40
        height: 40
        Accessible.role: Accessible.Button
        Accessible.name: "Muat ulang"
        Accessible.onPressAction: root.refresh()
    }

    Rectangle {
        id: badge
        objectName: "refreshIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        radius: 20
        y: root.busy ? 12 : Math.min(root.pull, root.threshold) - height
        visible: root.busy || root.pull > 0
        color: ThemeController.colors.surface
        border.color: ThemeController.colors.border
        BusyIndicator {
            anchors.centerIn: parent
            width: 28
            height: 28
            running: root.busy
            visible: root.busy
        }
        TintedIcon {
            anchors.centerIn: parent
            visible: !root.busy
            icon: "assets/icons/refresh.svg"
            color: ThemeController.colors.primary
            size: 20
            rotation: 360 * Math.min(1, root.pull / root.threshold)
        }
    }
}
