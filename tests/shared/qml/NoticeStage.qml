import QtQuick
import Velmora

Rectangle {
    property bool dark: false
    color: AppColors.background
    Component.onCompleted: AppColors.dark = dark
    NoticeHost {}
}
