import QtQuick
import Velmora

// The empty state of a list: the illustration above a short message.
Column {
    id: root
    property string message
    property int textAlign: Text.AlignHCenter

    width: parent ? parent.width : implicitWidth
    spacing: Dimens.spacingL

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 200 * (implicitWidth > 0 ? implicitHeight / implicitWidth : 0.75)
        source: "qrc:/assets/illustrations/empty.svg"
        sourceSize.width: 400
        fillMode: Image.PreserveAspectCrop
    }
    Text {
        width: parent.width
        textFormat: Text.PlainText
        text: root.message
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.pixelSize: 10
        color: ThemeController.colors.textMuted
        wrapMode: Text.Wrap
        horizontalAlignment: root.textAlign
    }
}
