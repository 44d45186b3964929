import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/auth-register": a new account for the chosen library, on the sign-in page's controller.
Rectangle {
    id: page

    property string routeName
    property var routeArguments
    readonly property AuthUserController controller: Registry.find("AuthUserController") as AuthUserController
    readonly property real inset: ResponsiveHelper.horizontalPadding

    color: ThemeController.colors.background

    Rectangle {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 50
        color: ThemeController.colors.surface
        ToolButton {
            objectName: "back"
            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
            text: "\u2190"
            font.pixelSize: 20
            palette.buttonText: ThemeController.colors.textPrimary
            onClicked: Navigator.back()
        }
        Text {
            anchors { left: parent.left; leftMargin: 56; verticalCenter: parent.verticalCenter }
            text: "Buat Akun"
            font.pixelSize: 18
            font.bold: true
            color: ThemeController.colors.textPrimary
        }
    }

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ContentFrame {
            id: content
            width: flick.width
            maxWidth: 640
            height: Math.max(flick.height, registerForm.implicitHeight + 2 * page.inset)

            AuthRegisterForm {
                id: registerForm
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: page.inset }
                controller: page.controller
            }
        }
    }

    AuthRegisterSuksesDialog {
        controller: page.controller
    }
}
