import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/auth-register": a new account for the chosen library, on the sign-in page's controller.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property AuthUserController controller: Registry.find("AuthUserController")
    readonly property real inset: ResponsiveHelper.horizontalPadding

    background: Rectangle { color: ThemeController.colors.background }
    title: "Buat Akun"
    Accessible.name: title
    header: AppBar { title: page.title }

    Flickable {
        id: flick
        anchors.fill: parent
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
