import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/about-library": the library that manages the member's content, its contacts and its rules
// document. The document opens as a plain page over this one; its back returns here.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property AboutLibraryController controller: Registry.find("AboutLibraryController")

    background: Rectangle { color: ThemeController.colors.background }
    title: "Tentang Pengelola Literatur"
    Accessible.name: title
    header: AppBar { title: page.title }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: frame.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        visible: !tataTertib.active
        ScrollBar.vertical: ScrollBar {}

        ContentFrame {
            id: frame
            width: flick.width
            maxWidth: 640
            height: column.implicitHeight + 2 * Dimens.spacingXl

            ColumnLayout {
                id: column
                x: ResponsiveHelper.horizontalPadding
                y: Dimens.spacingXl
                width: parent.width - 2 * ResponsiveHelper.horizontalPadding
                spacing: Dimens.spacingM

                ColumnLayout {
                    objectName: "isiPengelola"
                    Layout.fillWidth: true
                    spacing: Dimens.spacingM
                    // Laid out from the start, seen once the library has loaded.
                    opacity: page.controller.loaded ? 1 : 0

                    Image {
                        Layout.alignment: Qt.AlignHCenter
                        visible: page.controller.logoId.length > 0
                        Layout.preferredWidth: page.width / 2.4
                        Layout.preferredHeight: implicitWidth > 0 ? Layout.preferredWidth * implicitHeight / implicitWidth : 0
                        source: visible ? ApiPath.publicAsset(page.controller.logoId) : ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "Logo " + page.controller.namaTampil
                    }
                    Text {
                        objectName: "namaPengelola"
                        Layout.fillWidth: true
                        visible: page.controller.loaded
                        textFormat: Text.PlainText
                        text: page.controller.namaTampil
                        font.pixelSize: Dimens.fontHeadline
                        font.bold: true
                        color: ThemeController.colors.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: page.controller.loaded
                        textFormat: Text.PlainText
                        text: "Konten literatur yang sedang Anda akses saat ini dikelola oleh pengelola literatur " + page.controller.namaTampil + "."
                        font.pixelSize: Dimens.fontBody
                        color: ThemeController.colors.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: page.controller.deskripsi.length > 0
                        textFormat: Text.PlainText
                        text: page.controller.deskripsi
                        font.pixelSize: Dimens.fontBody
                        color: ThemeController.colors.textPrimary
                        horizontalAlignment: Text.AlignJustify
                        wrapMode: Text.Wrap
                    }
                    Repeater {
                        model: page.controller.kontak
                        delegate: Text {
                            required property string modelData
                            Layout.fillWidth: true
                            text: modelData
                            font.pixelSize: Dimens.fontBody
                            color: ThemeController.colors.textPrimary
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: Dimens.spacingL
                        visible: page.controller.tataTertibId.length > 0
                        spacing: Dimens.spacingS
                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: "Tata Tertib"
                            font.pixelSize: Dimens.fontSubtitle
                            font.bold: true
                            color: ThemeController.colors.textPrimary
                        }
                        AppButton {
                            objectName: "lihatTataTertib"
                            Layout.fillWidth: true
                            text: "Lihat Tata Tertib"
                            Accessible.role: Accessible.Button
                            Accessible.name: text
                            child: Component {
                                Row {
                                    spacing: Dimens.spacingS
                                    anchors.centerIn: parent
                                    TintedIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: "assets/icons/pdf.svg"
                                        color: ThemeController.colors.onPrimary
                                        size: 20
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "Lihat Tata Tertib"
                                        color: ThemeController.colors.onPrimary
                                        font.pixelSize: Dimens.fontBody
                                        font.bold: true
                                    }
                                }
                            }
                            onClicked: {
                                page.controller.bukaTataTertib()
                                tataTertib.active = true
                            }
                        }
                    }
                }

                // Only under a loaded library: not under the spinner nor an empty failed page.
                AboutAppFooter {
                    objectName: "aboutLibraryFooter"
                    visible: page.controller.loaded
                    Layout.fillWidth: true
                    Layout.topMargin: Dimens.spacingXl
                }
            }
        }
    }

    // The rules document, over the whole page including its app bar.
    Loader {
        id: tataTertib
        parent: page
        anchors.fill: parent
        active: false
        z: 10
        sourceComponent: TataTertibPdfPage {
            controller: page.controller
            onClosed: tataTertib.active = false
        }
    }
}
