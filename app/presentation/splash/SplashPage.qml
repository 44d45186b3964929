import QtQuick
import Velmora

// "/splash": the logo and the version while the start-up gate decides where to go.
Rectangle {
    id: page

    property string routeName
    property var routeArguments
    readonly property SplashController controller: Registry.find("SplashController")

    color: ThemeController.colors.background

    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: version.top }
        Image {
            objectName: "splashLogo"
            anchors.centerIn: parent
            width: page.width / 2.2
            fillMode: Image.PreserveAspectFit
            source: ThemeController.isDark ? "qrc:/assets/logo/velmora-logo-putih.png"
                                       : "qrc:/assets/logo/velmora-logo.png"
        }
    }

    Text {
        id: version
        objectName: "splashVersion"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Dimens.spacingXl }
        text: "Versi " + page.controller.versionName
        font.pixelSize: 10
        color: ThemeController.colors.textMuted
    }

    // Built only when the gate opens it: the first frame does without it.
    Loader {
        active: page.controller.errorDialogOpen
        source: "widgets/SplashErrorDialog.qml"
    }
}
