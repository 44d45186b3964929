import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/faq": the help centre: the logos, two support-chat lines and the questions, one open at a time.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property FAQController controller: Registry.find("FAQController")
    // The active library's logo beside the product's, when a library is loaded.
    readonly property string libraryLogo: LibraryContext.logoId

    background: Rectangle { color: ThemeController.colors.background }
    title: "Pusat Bantuan"
    Accessible.name: title
    header: AppBar { title: page.title }

    component Heading: Text {
        Layout.fillWidth: true
        Layout.topMargin: Dimens.spacingL
        font.pixelSize: Dimens.fontSubtitle
        font.bold: true
        color: ThemeController.colors.textPrimary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // A help line: light text whose last words, "di sini", open the support chat. The link
    // follows the last line of the text, in its sentence.
    component BarisBantuan: Column {
        id: baris
        property string text
        property string linkName
        signal tapped()
        readonly property int pecah: text.lastIndexOf("\n")
        Layout.fillWidth: true
        Text {
            width: baris.width
            visible: baris.pecah >= 0
            textFormat: Text.PlainText
            text: baris.text.substring(0, baris.pecah)
            font.pixelSize: Dimens.fontBody
            font.weight: Font.Light
            color: ThemeController.colors.textPrimary
            wrapMode: Text.Wrap
        }
        Flow {
            width: baris.width
            Text {
                objectName: baris.linkName + "Kalimat"
                width: Math.min(implicitWidth, baris.width)
                textFormat: Text.PlainText
                text: baris.text.substring(baris.pecah + 1)
                font.pixelSize: Dimens.fontBody
                font.weight: Font.Light
                color: ThemeController.colors.textPrimary
                wrapMode: Text.Wrap
            }
            TextLink {
                objectName: baris.linkName
                text: "di sini"
                pixelSize: Dimens.fontBody
                bold: true
                Accessible.name: "Hubungi di sini"
                onClicked: baris.tapped()
            }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: frame.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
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
                spacing: Dimens.spacingS

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Dimens.spacingL
                    Image {
                        visible: page.libraryLogo.length > 0
                        height: 40
                        width: visible && implicitHeight > 0 ? 40 * implicitWidth / implicitHeight : 40
                        source: visible ? ApiPath.publicAsset(page.libraryLogo) : ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "Logo perpustakaan"
                    }
                    Rectangle {
                        visible: page.libraryLogo.length > 0
                        width: 1
                        height: 40
                        color: ThemeController.colors.border
                    }
                    Image {
                        objectName: "logoProduk"
                        height: 40
                        width: implicitHeight > 0 ? 40 * implicitWidth / implicitHeight : 120
                        source: ThemeController.isDark ? "qrc:/assets/logo/velmora-logo-putih.png"
                                                       : "qrc:/assets/logo/velmora-logo.png"
                        fillMode: Image.PreserveAspectFit
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "Velmora"
                    }
                }

                Heading { text: "Kendala terkait aplikasi" }
                BarisBantuan {
                    linkName: "laporMasalah"
                    text: "Mengalami kendala dalam penggunaan aplikasi?\nHubungi Admin "
                    onTapped: Utils.launchUrl(Utils.tautanLaporMasalah())
                }
                Heading { text: "Pertanyaan terkait konten literatur" }
                BarisBantuan {
                    linkName: "tanyaKoleksi"
                    text: "Memiliki pertanyaan terkait literatur di aplikasi ini atau literatur yang Anda cari tidak tersedia?\nHubungi pengelola literatur "
                    onTapped: Utils.launchUrl(Utils.tautanTanyaKoleksi())
                }
                Heading { text: "Daftar Pertanyaan Umum" }

                // Placeholder bars until the list has arrived (and for good when it failed).
                Repeater {
                    model: page.controller.faqList.loaded ? 0 : 8
                    delegate: Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        radius: Dimens.radiusS
                        color: ThemeController.colors.surfaceAlt
                    }
                }
                Repeater {
                    model: page.controller.faqList
                    delegate: FAQCard {
                        required property int index
                        required property var model
                        Layout.fillWidth: true
                        objectName: "faq_" + index
                        pertanyaan: model.pertanyaan ?? ""
                        jawaban: model.jawaban ?? ""
                        open: page.controller.currentFAQ === index
                        onTapped: page.controller.tap(index)
                    }
                }
            }
        }
    }
}
