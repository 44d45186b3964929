import QtQuick
import Velmora

Rectangle {
    property bool dark: false
    color: ThemeController.colors.background
    Component.onCompleted: ThemeController.setDark(dark)
    NoticeHost {}
}
