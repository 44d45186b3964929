import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora

// The bar on top of a page: back, title and the page's actions (AppBarAction items).
T.ToolBar {
    id: bar

    property string title
    property bool backVisible: true
    // The leading command is back unless a page makes it another (the reader's close).
    property string backIcon: "assets/icons/chevron-left.svg"
    property string backTooltip: "Kembali"
    property string backName: "appBarBack"
    // What back does; a page may replace it (for example to confirm before leaving).
    property var backAction: function () { Navigator.back() }
    default property alias actions: actionRow.data

    implicitWidth: 320
    implicitHeight: Dimens.appBarHeight
    Accessible.role: Accessible.ToolBar
    Accessible.name: title

    background: Rectangle {
        color: ThemeController.colors.surface
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: ThemeController.colors.border
        }
    }

    contentItem: RowLayout {
        spacing: Dimens.spacingS

        AppBarAction {
            objectName: bar.backName
            Layout.leftMargin: Dimens.spacingS
            visible: bar.backVisible
            iconPath: bar.backIcon
            tooltip: bar.backTooltip
            onClicked: bar.backAction()
        }
        AppHeading {
            Layout.fillWidth: true
            Layout.leftMargin: bar.backVisible ? 0 : Dimens.spacingL
            text: bar.title
            elide: Text.ElideRight
            font.pixelSize: Dimens.fontTitle
        }
        RowLayout {
            id: actionRow
            Layout.rightMargin: Dimens.spacingS
            spacing: Dimens.spacingXs
        }
    }
}
