import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/update": a newer release exists; download it or go on with this one.
Rectangle {
    id: page

    property string routeName
    property var routeArguments

    color: ThemeController.colors.background

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(page.width - 48, 480)
            anchors.centerIn: parent
            spacing: Dimens.spacingL

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(240, column.width)
                Layout.preferredHeight: Layout.preferredWidth * 0.75
                fillMode: Image.PreserveAspectFit
                source: "qrc:/assets/illustrations/empty.svg"
                sourceSize.width: 480
            }
            Text {
                Layout.fillWidth: true
                text: "Versi terbaru dari Velmora telah tersedia!"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Dimens.fontSubtitle
                font.bold: true
                color: ThemeController.colors.textPrimary
            }
            AppButton {
                objectName: "perbaruiSekarang"
                Layout.fillWidth: true
                type: ButtonType.Elevated
                text: "Perbarui Sekarang"
                onClicked: UpdateActions.perbaruiSekarang()
            }
            AppButton {
                objectName: "perbaruiNanti"
                Layout.fillWidth: true
                type: ButtonType.Outlined
                text: "Perbarui Nanti"
                onClicked: UpdateActions.perbaruiNanti()
            }
        }
    }
}
