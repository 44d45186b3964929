import QtQuick
import Velmora

// The header of the library and sign-in pages: the logo centred, the theme switch at the left.
Rectangle {
    implicitHeight: 64
    color: ThemeController.colors.surface

    Image {
        anchors.centerIn: parent
        height: 34
        fillMode: Image.PreserveAspectFit
        source: ThemeController.isDark ? "qrc:/assets/logo/velmora-logo-putih.png"
                                       : "qrc:/assets/logo/velmora-logo.png"
    }
    ThemeToggle {
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
    }
}
