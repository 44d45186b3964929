import QtQuick
import QtQuick.Controls
import Velmora

// The floating notices of the window. The root view places it once, on the window's root, where
// it stands over everything, the popups' layer too (a tooltip never covers a notice), and beside
// the navigation rail (Notifier.leadingInset). What it shows comes from the Notifier, which also
// makes sure only one notice is on screen at a time.
Item {
    id: host

    // Palette colours the Notifier gives its notices.
    readonly property color successColor: ThemeController.palette.success
    readonly property color dangerColor: ThemeController.palette.danger
    readonly property color onNoticeColor: ThemeController.palette.onPrimary
    readonly property color toastColor: ThemeController.palette.textPrimary
    readonly property color toastTextColor: ThemeController.palette.background
    readonly property bool atTop: Notifier.placement === Notifier.Top
    readonly property alias notice: notice

    anchors.fill: parent
    // Placed on the window's root, it stands just above the layer of the popups and tooltips.
    z: Overlay.overlay ? Overlay.overlay.z + 1 : 1000

    Component.onCompleted: Notifier.attachHost(host)
    Component.onDestruction: Notifier.detachHost(host)

    Rectangle {
        id: notice
        objectName: "notice"
        // 0 = out of sight, 1 = in place.
        property real reveal: 0
        // Below the app bar, whose commands (a reader's close) stay reachable under a notice.
        readonly property real shownY: host.atTop ? Dimens.appBarHeight + Dimens.spacingS
                                                  : host.height - 90 - height
        readonly property real hiddenY: host.atTop ? -height - 8 : host.height + 8

        // Shown once it starts to slide in, by then named with its texts: a screen reader speaks
        // a notification as it becomes showing, with the name it has then (an alert it would
        // speak only when it takes the focus).
        visible: reveal > 0
        Accessible.role: Accessible.Notification
        Accessible.name: Notifier.title.length > 0 ? Notifier.title + ": " + Notifier.message
                                                   : Notifier.message
        x: Notifier.leadingInset + (host.atTop ? 24 : 48)
        width: host.width - Notifier.leadingInset - (host.atTop ? 48 : 96)
        y: hiddenY + (shownY - hiddenY) * reveal
        height: host.atTop ? snackColumn.implicitHeight + 32 : toastText.implicitHeight + 24
        radius: host.atTop ? 12 : height / 2
        color: Notifier.background

        Column {
            id: snackColumn
            visible: host.atTop
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 2
            Text {
                width: parent.width
                visible: text.length > 0
                textFormat: Text.PlainText
                text: Notifier.title
                color: Notifier.foreground
                font.pixelSize: Dimens.fontSubtitle
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                textFormat: Text.PlainText
                text: Notifier.message
                color: Notifier.foreground
                font.pixelSize: Dimens.fontBody
                wrapMode: Text.Wrap
            }
        }
        Text {
            id: toastText
            visible: !host.atTop
            x: 16
            y: 12
            width: parent.width - 32
            textFormat: Text.PlainText
            text: Notifier.message
            color: Notifier.foreground
            font.pixelSize: Dimens.fontBodySmall
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        NumberAnimation {
            id: slideIn
            target: notice
            property: "reveal"
            to: 1
            duration: 200
            easing.type: Easing.OutCirc
        }
        NumberAnimation {
            id: slideOut
            target: notice
            property: "reveal"
            to: 0
            duration: 200
            easing.type: Easing.OutCirc
            onFinished: Notifier.hostClosed()
        }
    }

    Connections {
        target: Notifier
        function onShownChanged() {
            if (Notifier.shown) {
                slideOut.stop()
                slideIn.restart()
            } else {
                slideIn.stop()
                if (notice.reveal === 0)
                    Notifier.hostClosed()
                else
                    slideOut.restart()
            }
        }
    }
}
