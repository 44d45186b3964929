import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/book": one book of the active library with reading, borrowing or renting, its sample and
// the wishlist. One column on a compact window; cover beside the detail on wider ones.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property BookController controller: Registry.find("BookController")
    readonly property bool compact: ResponsiveHelper.isMobile

    title: "Detail Buku"
    Accessible.name: title
    background: Rectangle { color: ThemeController.colors.background }

    header: AppBar {
        title: page.title
    }

    Flickable {
        id: flick
        objectName: "bookScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: frame.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ContentFrame {
            id: frame
            width: flick.width
            maxWidth: 900
            height: body.implicitHeight + 2 * Dimens.spacingXl

            ColumnLayout {
                id: body
                x: ResponsiveHelper.horizontalPadding
                y: Dimens.spacingXl
                width: parent.width - 2 * ResponsiveHelper.horizontalPadding
                spacing: Dimens.spacingL

                Label {
                    objectName: "bookHeading"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: page.controller.heading
                    visible: text.length > 0
                    color: ThemeController.colors.primary
                    font.pixelSize: Dimens.fontCaption
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                // Compact: cover, detail and buttons one below the other.
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: page.compact
                    spacing: Dimens.spacingL
                    BookPageCover {
                        Layout.alignment: Qt.AlignHCenter
                        coverId: page.controller.sampulId
                    }
                    BookDetail { Layout.fillWidth: true; controller: page.controller; active: page.compact }
                    BookButtons { Layout.fillWidth: true; controller: page.controller; active: page.compact }
                }

                // Wider: the cover on the left, the detail and the buttons on the right.
                RowLayout {
                    Layout.fillWidth: true
                    visible: !page.compact
                    spacing: Dimens.spacingXl
                    BookPageCover {
                        Layout.alignment: Qt.AlignTop
                        coverId: page.controller.sampulId
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: Dimens.spacingL
                        BookDetail { Layout.fillWidth: true; controller: page.controller; active: !page.compact }
                        BookButtons { Layout.fillWidth: true; controller: page.controller; active: !page.compact }
                    }
                }

                BookAbout {
                    Layout.fillWidth: true
                    facts: page.controller.facts
                }
            }
        }
    }

    BookReadOptions {
        id: options
        controller: page.controller
    }

    Connections {
        target: page.controller
        function onOptionsOpenChanged() {
            if (page.controller.optionsOpen)
                options.open()
            else
                options.close()
        }
    }
}
