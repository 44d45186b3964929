import QtQuick
import Velmora

// A book grid over `books`, scrolling itself or, with `scrolls: false`, inside a page that
// scrolls as a whole under a header as tall as the window. A button before it and one after it
// are where Tab comes from and goes to.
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
        clip: true
        Column {
            id: column
            width: page.width
            Item {
                width: page.width
                height: stage.scrolls ? before.height : stage.height
                Clickable {
                    id: before
                    objectName: "before"
                    width: 120
                    height: 32
                    text: "Sebelum"
                }
            }
            BookGrid {
                id: grid
                objectName: "grid"
                width: page.width
                height: stage.scrolls ? page.height - before.height - after.height : implicitHeight
                scrolls: stage.scrolls
                items: stage.books
            }
            Clickable {
                id: after
                objectName: "after"
                width: 120
                height: 32
                text: "Sesudah"
            }
        }
    }
}
