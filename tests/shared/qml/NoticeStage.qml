import QtQuick
import Velmora

Rectangle {
    property bool dark: false
    readonly property alias errorBox: errorBox
    color: ThemeController.colors.background
    Component.onCompleted: ThemeController.setDark(dark)
    NoticeHost {}
    ErrorBox {
        id: errorBox
        width: 300
        visible: false
    }
}
