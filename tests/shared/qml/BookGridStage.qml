import QtQuick
import Velmora

// A book grid over `books`, scrolling itself or, with `scrolls: false`, inside a page that
// scrolls as a whole under a header as tall as the window.
Rectangle {
    id: stage
    property var books: null
    property bool scrolls: true
    readonly property alias grid: grid
    readonly property alias page: page
    color: ThemeController.colors.background

    Flickable {
        id: page
        anchors.fill: parent
        interactive: !stage.scrolls
        contentHeight: column.height
        Column {
            id: column
            width: page.width
            Item {
                width: 1
                height: stage.scrolls ? 0 : stage.height
            }
            BookGrid {
                id: grid
                objectName: "grid"
                width: page.width
                height: stage.scrolls ? page.height : implicitHeight
                scrolls: stage.scrolls
                items: stage.books
            }
        }
    }
}
