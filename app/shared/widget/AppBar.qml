import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The bar on top of a page: back, title and the page's actions (AppBarAction items).
ToolBar {
    id: bar

    property string title
    property bool backVisible: true
    // What back does; a page may replace it (for example to confirm before leaving).
    property var backAction: function () { Navigator.back() }
    default property alias actions: actionRow.data

    implicitHeight: Dimens.appBarHeight
    background: Rectangle {
        color: ThemeController.colors.surface
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: ThemeController.colors.border
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Dimens.spacingS
        anchors.rightMargin: Dimens.spacingS
        spacing: Dimens.spacingS

        AppBarAction {
            visible: bar.backVisible
            icon: "assets/icons/chevron-left.svg"
            tooltip: "Kembali"
            onClicked: bar.backAction()
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: bar.backVisible ? 0 : Dimens.spacingS
            text: bar.title
            elide: Text.ElideRight
            font.pixelSize: Dimens.fontTitle
            font.weight: Font.DemiBold
            color: ThemeController.colors.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        RowLayout {
            id: actionRow
            spacing: Dimens.spacingXs
        }
    }
}
