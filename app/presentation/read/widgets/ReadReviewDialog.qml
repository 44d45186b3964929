import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "Resensi": a member who read more than 80 % of the book writes or rewrites his review.
ModalPopup {
    id: dialog

    required property var reader
    property string bukuId

    title: "Resensi"
    anchors.centerIn: Overlay.overlay
    width: Math.min(480, Overlay.overlay ? Overlay.overlay.width - 32 : 480)
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }
    padding: Dimens.spacingXl

    background: Rectangle {
        radius: Dimens.radiusM
        color: ThemeController.colors.surface
    }

    ReviewState {
        id: state
        onReviewLoaded: function (text) {
            dialog.reader.reviewText = text
            field.text = text
        }
    }

    // Every opening starts afresh: the spinner, no verdict of an earlier opening, the text the
    // reader keeps until this opening's review answer arrives.
    onAboutToShow: {
        bukuId = reader.reviewBookId
        field.text = reader.reviewText
        state.start(bukuId)
    }
    onClosed: state.stop()

    ColumnLayout {
        anchors.fill: parent
        spacing: Dimens.spacingL

        AppHeading {
            Layout.fillWidth: true
            text: dialog.title
            font.pixelSize: Dimens.fontTitle
            wrapMode: Text.Wrap
        }

        Spinner {
            visible: state.isChecking
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            color: ThemeController.colors.primary
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Memeriksa"
        }

        AppTextField {
            id: field
            objectName: "reviewInput"
            visible: !state.isChecking && state.isEligible
            Layout.fillWidth: true
            label: "Pesan"
            maxLines: 8
            Accessible.role: Accessible.EditableText
            Accessible.name: "Pesan"
            onChanged: function (text) { dialog.reader.reviewText = text }
            onVisibleChanged: if (visible) field.input.forceActiveFocus()
        }
        Label {
            objectName: "reviewNotYet"
            visible: !state.isChecking && !state.isEligible
            Layout.fillWidth: true
            text: state.notYetText
            wrapMode: Text.Wrap
            color: ThemeController.colors.textPrimary
            font.pixelSize: Dimens.fontBody
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RowLayout {
            visible: !state.isChecking
            Layout.fillWidth: true
            spacing: Dimens.spacingS
            AppButton {
                objectName: "reviewCancel"
                visible: state.isEligible
                Layout.fillWidth: true
                type: ButtonType.Outlined
                text: "Batal"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "reviewSend"
                visible: state.isEligible
                Layout.fillWidth: true
                text: "Kirim"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: {
                    state.send(dialog.bukuId, dialog.reader.reviewText)
                    dialog.close()
                }
            }
            AppButton {
                objectName: "reviewClose"
                visible: !state.isEligible
                Layout.fillWidth: true
                text: "Tutup"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: dialog.close()
            }
        }
    }
}
