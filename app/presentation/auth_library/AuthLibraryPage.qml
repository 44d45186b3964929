import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/auth-library": the member types his library's code or looks it up.
Rectangle {
    id: page

    property string routeName
    property var routeArguments
    readonly property AuthLibraryController controller: Registry.find("AuthLibraryController")
    readonly property real inset: ResponsiveHelper.horizontalPadding
    readonly property bool busy: controller.submitState === ButtonState.Loading

    color: ThemeController.colors.background

    Connections {
        target: page.controller
        function onLepasFokus() { kodeField.input.focus = false }
    }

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
                anchors.fill: parent
                spacing: 0

                AuthBrandHeader { Layout.fillWidth: true }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: page.inset
                    Layout.rightMargin: page.inset
                    Layout.topMargin: Dimens.spacingXxl
                    spacing: Dimens.spacingL

                    Text {
                        Layout.fillWidth: true
                        text: "Selamat Datang"
                        font.pixelSize: Dimens.fontHeadline
                        font.bold: true
                        color: ThemeController.colors.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.topMargin: -8
                        text: "Masuk ke aplikasi Velmora untuk menikmati ribuan literatur terbaik"
                        font.pixelSize: Dimens.fontBodySmall
                        color: ThemeController.colors.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    AppTextField {
                        id: kodeField
                        objectName: "kodeField"
                        Layout.fillWidth: true
                        Layout.topMargin: Dimens.spacingS
                        label: "Kode Perguruan Tinggi"
                        autofocus: true
                        text: page.controller.kode
                        isError: page.controller.isError
                        errorText: page.controller.errorText
                        locked: page.busy
                        onChanged: value => page.controller.kode = value
                        onSubmitted: page.controller.submit()
                        onTapOutside: input.focus = false
                    }
                    AppButton {
                        objectName: "lanjut"
                        Layout.fillWidth: true
                        type: ButtonType.Elevated
                        buttonState: page.controller.submitState
                        text: "Lanjut"
                        onClicked: page.controller.submit()
                    }
                    AppButton {
                        objectName: "cariKode"
                        Layout.fillWidth: true
                        Layout.topMargin: -8
                        type: ButtonType.Outlined
                        text: "Cari Kode Perguruan Tinggi"
                        onClicked: page.controller.cari()
                    }
                }

                Item { Layout.fillHeight: true }

                Text {
                    Layout.fillWidth: true
                    Layout.margins: page.inset
                    text: "Literatur Digital untuk Perguruan Tinggi"
                    font.pixelSize: Dimens.fontCaption
                    color: ThemeController.colors.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
