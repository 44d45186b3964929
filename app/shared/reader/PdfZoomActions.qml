import QtQuick
import Velmora

// The zoom and scroll commands of a PDF page view. The platform's zoom keys (and Ctrl+=, the
// plus of a keyboard that needs Shift for "+") step within the view's own limits, as Ctrl+wheel
// does; Up and Down scroll a page taller than the view.
QtObject {
    id: commands

    property PdfPageView view: null
    property bool keysLive: true
    // Arrow keys belong to a focused field or list first.
    property bool scrollKeysLive: true
    property int scrollKeysContext: Qt.WindowShortcut

    readonly property real zoomStep: 1.25
    readonly property real zoom: view ? view.zoom : 1
    readonly property real scrollStep: view ? view.height / 10 : 0

    readonly property KeyAction zoomIn: KeyAction {
        text: "Perbesar"
        keys: [StandardKey.ZoomIn, "Ctrl+="]
        keysLive: commands.keysLive
        enabled: commands.view !== null && commands.zoom < commands.view.maxZoom
        onTriggered: commands.view.zoom = commands.zoom * commands.zoomStep
    }
    readonly property KeyAction zoomOut: KeyAction {
        text: "Perkecil"
        keys: [StandardKey.ZoomOut]
        keysLive: commands.keysLive
        enabled: commands.view !== null && commands.zoom > 1
        onTriggered: commands.view.zoom = commands.zoom / commands.zoomStep
    }
    readonly property KeyAction resetZoom: KeyAction {
        text: "Ukuran semula"
        keys: ["Ctrl+0"]
        keysLive: commands.keysLive
        enabled: commands.view !== null && commands.zoom > 1
        onTriggered: commands.view.zoom = 1
    }
    readonly property KeyAction scrollUp: KeyAction {
        text: "Gulir ke atas"
        keys: ["Up"]
        keysLive: commands.scrollKeysLive
        keysContext: commands.scrollKeysContext
        enabled: commands.view !== null && commands.view.contentY > 0
        onTriggered: commands.view.contentY -= commands.scrollStep
    }
    readonly property KeyAction scrollDown: KeyAction {
        text: "Gulir ke bawah"
        keys: ["Down"]
        keysLive: commands.scrollKeysLive
        keysContext: commands.scrollKeysContext
        enabled: commands.view !== null
                 && commands.view.contentY + commands.view.height < commands.view.contentHeight - 0.5
        onTriggered: commands.view.contentY += commands.scrollStep
    }
}
