import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/auth-user": the chosen library and its sign-in form, or the password-recovery form.
Rectangle {
    id: page

    property string routeName
    property var routeArguments
    readonly property AuthUserController controller: Registry.find("AuthUserController")
    readonly property real inset: ResponsiveHelper.horizontalPadding

    color: ThemeController.colors.background

    // The page shows the library its route carries, whenever it is built.
    Component.onCompleted: controller.setPerpustakaanArgumen(routeArguments)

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
            height: Math.max(flick.height, column.implicitHeight)

            ColumnLayout {
                id: column
                anchors { left: parent.left; right: parent.right; top: parent.top }
                spacing: 0

                AuthBrandHeader { Layout.fillWidth: true }

                LibraryIdentity {
                    Layout.fillWidth: true
                    Layout.topMargin: Dimens.spacingXxl
                    nama: page.controller.namaPerpustakaan
                    logoUrl: page.controller.logoUrl
                }

                Loader {
                    Layout.fillWidth: true
                    Layout.topMargin: Dimens.spacingXxl
                    Layout.leftMargin: page.inset
                    Layout.rightMargin: page.inset
                    sourceComponent: page.controller.form === AuthUserController.SignIn ? loginForm : forgotForm
                }
            }
        }
    }

    Component {
        id: loginForm
        AuthLoginForm { controller: page.controller }
    }
    Component {
        id: forgotForm
        AuthForgotForm { controller: page.controller }
    }
}
