import QtQuick
import QtQuick.Controls
import Velmora

// A reader's page area: the waiting, failed and missing states, then the page with its covers,
// the search notice and the three tap zones (1 : 2 : 1).
Item {
    id: area

    required property var reader
    // Called after a tap so the page keys keep working.
    property var afterTap: function () {}
    // The page's background (the collection and offline readers use the surface colour).
    property color pageBackground: ThemeController.colors.background
    // Whether the waiting state shows the download's progress (the offline reader downloads
    // nothing).
    property bool showsDownload: true
    readonly property var viewer: reader.pdfViewerController
    readonly property PdfPageView view: pageView
    readonly property bool reading: reader.hasBook && reader.hasBytes
    readonly property bool viewerFailed: viewer.status === PdfViewerController.Failed
    // The bytes are here but still being opened (off the UI thread).
    readonly property bool viewerLoading: viewer.status === PdfViewerController.Loading

    Column {
        objectName: "readerState"
        visible: !area.reading || area.viewerFailed || area.viewerLoading
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Dimens.spacingL, 420)
        spacing: Dimens.spacingL

        EmptyList {
            message: area.viewerFailed && area.reading ? area.viewer.errorText
                   : area.reader.errorMessage.length > 0 ? area.reader.errorMessage
                   : area.reader.isBookMissing ? "Buku tidak ditemukan, mohon hubungi admin perguruan tinggi Anda"
                   : "Buku sedang dimuat"
            Accessible.role: Accessible.StaticText
            Accessible.name: message
        }
        ProgressBar {
            objectName: "downloadProgress"
            visible: area.showsDownload && area.reader.isLoading
            width: parent.width
            from: 0
            to: 1
            value: area.reader.downloadProgress
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Mengunduh buku"
        }
    }

    PdfPageView {
        id: pageView
        objectName: "pdfPageView"
        visible: area.reading && !area.viewerFailed
        anchors.fill: parent
        controller: area.viewer
        layout: PdfPageView.SinglePage
        spacing: 0
        maxZoom: 3
        backgroundColor: area.pageBackground
        currentHitColor: ThemeController.translucent(ThemeController.colors.primary, 0.5)
        hitColor: ThemeController.translucent(ThemeController.colors.primary, 0.25)
        Accessible.role: Accessible.Graphic
        Accessible.name: "Halaman " + area.reader.currentPage

        PinchHandler {
            target: null
            property real startZoom: 1
            onActiveChanged: if (active) startZoom = pageView.zoom
            // Qt 6.4 reports scale changes through updated(); activeScale counts from 1 at
            // the start of this gesture.
            onUpdated: if (active) pageView.zoomAt(startZoom * activeScale, centroid.position)
        }
    }

    // What lies over the page: a cover while a capture is reported, else the search notice,
    // else the tap zones.
    Rectangle {
        objectName: "captureCover"
        visible: area.reading && (area.reader.isCaptureCovered || area.reader.isRecording)
        anchors.fill: parent
        color: ThemeController.colors.background
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        objectName: "searchNotFound"
        visible: area.reading && !area.reader.isCaptureCovered && !area.reader.isRecording
                 && area.reader.isSearchNotFound
        anchors.fill: parent
        color: ThemeController.colors.background
        EmptyList {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Dimens.spacingL, 420)
            message: "Kata tidak ditemukan"
        }
    }

    function tap(zone) {
        area.reader.tapZone(zone)
        area.afterTap()
    }

    // A screen reader's press does what the zone's name says, bars shown or not.
    component TapZone: MouseArea {
        required property int zone
        height: parent.height
        acceptedButtons: Qt.LeftButton
        Accessible.role: Accessible.Button
        Accessible.onPressAction: {
            area.reader.pressZone(zone)
            area.afterTap()
        }
        onClicked: area.tap(zone)
    }

    Row {
        objectName: "tapZones"
        visible: area.reading && !area.viewerFailed && !area.reader.isCaptureCovered
                 && !area.reader.isRecording && !area.reader.isSearchNotFound
        anchors.fill: parent

        TapZone {
            objectName: "tapLeft"
            zone: -1
            width: parent.width / 4
            Accessible.name: "Halaman sebelumnya"
        }
        TapZone {
            objectName: "tapMiddle"
            zone: 0
            width: parent.width / 2
            Accessible.name: "Tampilkan atau sembunyikan menu"
            onWheel: function (wheel) { wheel.accepted = false }
        }
        TapZone {
            objectName: "tapRight"
            zone: 1
            width: parent.width / 4
            Accessible.name: "Halaman berikutnya"
        }
    }
}
