import QtQuick
import QtQuick.Controls
import Velmora

// The online reader's commands: close in the leading slot, then search, go to a page, star the
// page, review and the book's details. Hidden (height 0) in immersive mode.
AppBar {
    id: bar

    required property ReadController reader
    required property ReaderActions commands
    property var showDetails: function () {}
    readonly property bool sample: reader.isSample
    readonly property bool starred: reader.isCurrentStarred

    title: reader.bookTitle
    backName: "readClose"
    backIcon: "assets/icons/close.svg"
    backTooltip: "Tutup"
    implicitHeight: reader.mode !== ReaderMode.Paging ? 0 : Dimens.appBarHeight
    clip: true
    visible: implicitHeight > 0
    Behavior on implicitHeight { NumberAnimation { duration: 150 } }

    ReaderBarAction {
        objectName: "readSearch"
        visible: bar.reader.mode !== ReaderMode.Searching && !bar.sample
        command: bar.commands.search
        iconPath: "assets/icons/search.svg"
    }
    AppBarAction {
        objectName: "readGoToPage"
        iconPath: "assets/icons/page-jump.svg"
        tooltip: "Menuju halaman"
        onClicked: bar.reader.showPageSearchDialog()
    }
    AppBarAction {
        objectName: "readStar"
        iconPath: bar.starred ? "assets/icons/bookmark-filled.svg" : "assets/icons/bookmark.svg"
        iconColor: bar.starred ? ThemeController.colors.primary : ThemeController.colors.textPrimary
        tooltip: bar.starred ? "Hapus tanda halaman ini" : "Tandai halaman ini"
        onClicked: bar.reader.onStarChanged()
    }
    AppBarAction {
        objectName: "readReview"
        visible: !bar.sample
        iconPath: "assets/icons/edit.svg"
        tooltip: "Beri resensi"
        onClicked: bar.reader.review()
    }
    AppBarAction {
        objectName: "readInfo"
        iconPath: "assets/icons/info.svg"
        tooltip: "Info buku"
        onClicked: bar.showDetails()
    }
}
