import QtQuick
import QtQuick.Controls
import Velmora

// The home tab ("Beranda", also the page of "/index"): the greeting, the banners and five rows of
// books of the active library. Nothing of it shows, not even its bar, until the library has
// loaded; pulling the list down reloads the library context and then the member's profile.
Page {
    id: page
    property string routeName
    property var routeArguments
    title: "Beranda"
    Accessible.name: title

    readonly property IndexController index: Registry.find("IndexController")
    readonly property bool shown: LibraryContext.hasPerpustakaan

    // The member's profile loads with the home tab, for the greeting and every later screen.
    Component.onCompleted: {
        MemberSession.load()
        if (readyToGreet)
            Qt.callLater(page.greet)
    }

    // Once the home shows with the member's name, its first node (the greeting) takes the focus
    // so that a screen reader says where he is after signing in; a member who has already moved
    // the focus to a control keeps it there.
    property bool greeted: false
    readonly property bool readyToGreet: shown && MemberSession.hasProfile && visible
                                         && Navigator.currentRoute === page.routeOfShell
    // The home is a tab of the shell ("/") or a page of its own ("/index").
    readonly property string routeOfShell: routeName.length > 0 ? routeName : "/"
    onReadyToGreetChanged: if (readyToGreet && !greeted) Qt.callLater(page.greet)
    function greet() {
        if (greeted || !readyToGreet)
            return
        greeted = true
        if (!FirstNode.isMeaningful(page.Window.activeFocusItem))
            FirstNode.focus(page)
    }

    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 100 } }

    background: Rectangle { color: ThemeController.colors.background }
    header: AppHeader {}

    Flickable {
        id: list
        objectName: "homeList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: frame.height
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollBar.vertical: ScrollBar {}

        ContentFrame {
            id: frame
            width: list.width
            height: column.implicitHeight
            maxWidth: 1200
            Column {
                id: column
                width: frame.frameWidth
                visible: page.shown
                spacing: 0

                IndexGreeting {
                    width: parent.width
                    nama: MemberSession.nama
                    photoId: MemberSession.photoId
                }
                IndexBanner {
                    width: parent.width
                    index: page.index
                }
                BookCoverCarousel {
                    objectName: "rowBaruDibaca"
                    title: "Baru-baru Ini Dibaca"
                    items: page.index.bukuBaruDibaca
                }
                BookCoverCarousel {
                    objectName: "rowTerpopuler"
                    title: "Sepuluh Buku Teratas"
                    items: page.index.bukuTerpopuler
                    ranked: true
                }
                BookCoverCarousel {
                    objectName: "rowPin"
                    title: "Rekomendasi Buku untukmu"
                    items: page.index.bukuPin
                }
                BookCoverCarousel {
                    objectName: "rowTerbaru"
                    title: "Buku Terbaru"
                    items: page.index.bukuTerbaru
                }
                BookCoverCarousel {
                    objectName: "rowMingguan"
                    title: "Populer Minggu Ini"
                    items: page.index.bukuTerpopulerMingguan
                }
            }
        }
    }

    PullToRefresh {
        objectName: "homeRefresh"
        flickable: list
        action: function () { return page.index.refreshHome() }
    }

    Connections {
        target: page.index
        function onLargeBannerRequested(ids, start) {
            if (!page.visible)
                return
            const viewer = largeBanner.createObject(page, { ids: ids, startIndex: start })
            viewer.closed.connect(viewer.destroy)
            viewer.open()
        }
    }
    Component {
        id: largeBanner
        LargeBanner {}
    }
}
