import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/about-app": the product, its release and update dates, the links and the version.
Page {
    id: page

    property string routeName
    property var routeArguments

    background: Rectangle { color: ThemeController.colors.background }
    title: "Tentang Aplikasi"
    Accessible.name: title
    header: AppBar { title: page.title }

    component Body: Text {
        Layout.fillWidth: true
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textPrimary
        wrapMode: Text.Wrap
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
                spacing: Dimens.spacingM

                Image {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.min(page.width / 2, column.width)
                    Layout.preferredHeight: implicitWidth > 0 ? Layout.preferredWidth * implicitHeight / implicitWidth : 60
                    source: ThemeController.isDark ? "qrc:/assets/logo/velmora-logo-putih.png"
                                                   : "qrc:/assets/logo/velmora-logo.png"
                    fillMode: Image.PreserveAspectFit
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Velmora"
                }
                Body {
                    text: "VELMORA adalah platform literatur digital untuk mendukung kebutuhan literatur bagi mahasiswa dan dosen di seluruh Indonesia dengan berbagai keunggulan:"
                    horizontalAlignment: Text.AlignJustify
                }
                Repeater {
                    model: ["Tampilan dalam aplikasi sesuai identitas perguruan tinggi mitra",
                            "Akses literatur digital di mana pun dan kapan pun melalui hp, tablet, PC, atau laptop",
                            "Pinjam GRATIS atau sewa dengan harga sangat terjangkau",
                            "Mudah menandai halaman atau mencari isi buku",
                            "Tersedia ribuan literatur digital berkualitas dengan beragam tema."]
                    delegate: Body {
                        required property string modelData
                        text: "•  " + modelData
                    }
                }
                Body {
                    text: "VELMORA juga memudahkan dosen untuk mempublikasikan buku, catatan kuliah, atau materi pengajaran lainnya sehingga dapat diakses oleh mahasiswanya atau perguruan tinggi lain, dan berkesempatan memperoleh hak komersial."
                    horizontalAlignment: Text.AlignJustify
                }

                Text {
                    Layout.topMargin: Dimens.spacingL
                    text: "Detail Aplikasi"
                    font.pixelSize: Dimens.fontSubtitle
                    font.bold: true
                    color: ThemeController.colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Dimens.spacingL
                    Repeater {
                        model: [{ caption: "Dirilis tanggal", value: "18 Maret 2024" },
                                { caption: "Diupdate tanggal", value: AboutAppLinks.diupdateTanggal() }]
                        delegate: ColumnLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            spacing: Dimens.spacingXs
                            Text {
                                text: modelData.caption
                                font.pixelSize: Dimens.fontBody
                                font.bold: true
                                color: ThemeController.colors.textPrimary
                            }
                            Text {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: modelData.value
                                font.pixelSize: Dimens.fontBody
                                color: ThemeController.colors.textSecondary
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }

                AboutAppFooter {
                    Layout.fillWidth: true
                    Layout.topMargin: Dimens.spacingXl
                }
            }
        }
    }
}
