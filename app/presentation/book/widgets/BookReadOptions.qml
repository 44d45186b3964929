import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The sheet in which the member borrows the book for free or rents it by a scheme: the book and
// his token balance as they were when it opened, the live schemes and choice, "Kirim" and
// "Tutup". It cannot be dragged; Esc or a tap beside it closes it like "Tutup".
ModalPopup {
    id: sheet
    title: "Pinjam atau sewa buku"

    property BookController controller

    objectName: "bookOptions"
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.65 : 400
    x: 0
    y: parent ? parent.height - height : 0

    onClosed: controller.closeOptions()

    background: Item {
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + Dimens.radiusL
            radius: Dimens.radiusL
            color: ThemeController.colors.surface
        }
    }

    contentItem: Flickable {
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Dimens.spacingXl
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: Math.max(Dimens.spacingXl, (parent.width - 640) / 2)
            y: Dimens.spacingXl
            width: Math.min(640, parent.width - 2 * Dimens.spacingXl)
            spacing: Dimens.spacingM

            // The book.
            RowLayout {
                Layout.fillWidth: true
                spacing: Dimens.spacingL
                Rectangle {
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 120
                    color: ThemeController.colors.surfaceAlt
                    radius: Dimens.radiusS
                    clip: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Sampul buku"
                    Image {
                        anchors.fill: parent
                        visible: status === Image.Ready
                        source: sheet.controller.opsiSampulId.length > 0
                                ? WidgetHelpers.publicAsset(sheet.controller.opsiSampulId) : ""
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        sourceSize.width: 160
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Dimens.spacingS
                    Label {
                        objectName: "optionsTitle"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: sheet.controller.opsiJudul
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        wrapMode: Text.Wrap
                        color: ThemeController.colors.textPrimary
                        font.pixelSize: Dimens.fontSubtitle
                        font.weight: Font.Bold
                    }
                    Label {
                        objectName: "optionsPublisher"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: sheet.controller.opsiPenerbit
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        wrapMode: Text.Wrap
                        color: ThemeController.colors.textSecondary
                        font.pixelSize: Dimens.fontBody
                    }
                    Rectangle {
                        implicitWidth: year.implicitWidth + 2 * Dimens.spacingM
                        implicitHeight: year.implicitHeight + Dimens.spacingXs * 2
                        radius: height / 2
                        color: ThemeController.colors.surfaceAlt
                        Label {
                            id: year
                            objectName: "optionsYear"
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: sheet.controller.opsiTahun
                            color: ThemeController.colors.textSecondary
                            font.pixelSize: Dimens.fontCaption
                        }
                    }
                }
            }

            AppDivider {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
            }

            // The balance, as it was when the sheet opened.
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: balance.implicitWidth + 2 * Dimens.spacingL
                implicitHeight: balance.implicitHeight + 2 * Dimens.spacingS
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: ThemeController.colors.primary
                Label {
                    id: balance
                    objectName: "optionsBalance"
                    anchors.centerIn: parent
                    text: "Sisa Token Anda " + sheet.controller.sisaToken
                    color: ThemeController.colors.primary
                    font.pixelSize: Dimens.fontBody
                    font.weight: Font.DemiBold
                }
            }

            OptionsCard {
                objectName: "optionPinjam"
                Layout.fillWidth: true
                controller: sheet.controller
                optionValue: "PINJAM"
                title: "Pinjam"
                subtitle: "(Gratis)"
                sideNote: sheet.controller.pinjamSideNote
                enabledOption: sheet.controller.pinjamEnabled
            }

            Label {
                objectName: "optionsNote"
                Layout.fillWidth: true
                visible: text.length > 0
                textFormat: Text.PlainText
                text: sheet.controller.catatanPinjam
                wrapMode: Text.Wrap
                color: ThemeController.colors.textSecondary
                font.pixelSize: Dimens.fontCaption
            }

            Spinner {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                color: ThemeController.colors.primary
                visible: !sheet.controller.skemaSewa.loaded
                running: visible
            }
            Repeater {
                model: sheet.controller.skemaSewa
                delegate: OptionsCard {
                    required property var record
                    objectName: "optionSewa-" + record.id
                    Layout.fillWidth: true
                    controller: sheet.controller
                    optionValue: record.id
                    title: "Sewa " + record.nama
                    subtitle: "(" + record.hargaToken + " Token)"
                }
            }

            AppButton {
                objectName: "optionsKirim"
                Layout.fillWidth: true
                Layout.topMargin: Dimens.spacingS
                type: ButtonType.Elevated
                text: "Kirim"
                buttonState: sheet.controller.submitState
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: sheet.controller.submit()
            }
            AppButton {
                objectName: "optionsTutup"
                Layout.fillWidth: true
                type: ButtonType.Outlined
                text: "Tutup"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: sheet.close()
            }
        }
    }
}
