import QtQuick
import QtQuick.Controls
import Velmora

// The home banners: a carousel of the banner ids (the centre one enlarged) that turns every 8 s
// while the home tab is the screen on top, the dots under it and "Lihat Semua". Absent while
// there are no banners.
Column {
    id: root
    property IndexController index
    readonly property var ids: index ? index.bannerIds : []
    readonly property real bannerHeight: ResponsiveHelper.bannerHeight
    readonly property real fraction: ResponsiveHelper.bannerFraction
    readonly property real itemWidth: width * fraction
    readonly property alias current: carousel.currentIndex
    // The route this carousel was built under; it turns only while that route is on top.
    property string ownRoute
    Component.onCompleted: ownRoute = Navigator.currentRoute

    visible: ids.length > 0
    height: visible ? implicitHeight : 0
    spacing: Dimens.spacingS

    // The cubic Bézier curve through (0,0), (x1,y1), (x2,y2), (1,1) at x.
    function bezier(x1, y1, x2, y2, x) {
        function at(a, b, t) { return 3 * a * t * (1 - t) * (1 - t) + 3 * b * t * t * (1 - t) + t * t * t }
        let lo = 0, hi = 1, t = x
        for (let i = 0; i < 30; ++i) {
            t = (lo + hi) / 2
            if (at(x1, x2, t) < x) lo = t; else hi = t
        }
        return at(y1, y2, t)
    }
    // Scale of a slide d pages away from the centre.
    function slideScale(d) {
        const v = Math.max(0, Math.min(1, 1 - 0.25 * Math.abs(d)))
        return bezier(0, 0, 0.58, 1, v)
    }
    // The slide last chosen (by a key, a dot, auto-play or a swipe). A resize changes the slides'
    // width under a list that keeps its offset: the list would then pick the slide that happens
    // to stand in the middle.
    property int chosenSlide: 0
    function goTo(i, duration) {
        carousel.highlightMoveDuration = duration
        chosenSlide = i
        carousel.currentIndex = i
    }
    function keepSlide() {
        if (!carousel.moving && carousel.currentIndex !== chosenSlide && chosenSlide < carousel.count)
            goTo(chosenSlide, 0)
    }

    ListView {
        id: carousel
        objectName: "bannerCarousel"
        width: root.width
        height: root.bannerHeight
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (width - root.itemWidth) / 2
        preferredHighlightEnd: (width + root.itemWidth) / 2
        highlightMoveDuration: 800
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.ids
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: "Banner"
        onMovementEnded: root.chosenSlide = currentIndex
        onCurrentIndexChanged: if (!moving && currentIndex !== root.chosenSlide) Qt.callLater(root.keepSlide)
        Keys.onLeftPressed: root.goTo(Math.max(0, currentIndex - 1), 300)
        Keys.onRightPressed: root.goTo(Math.min(count - 1, currentIndex + 1), 300)
        Keys.onReturnPressed: root.index.showLargeBanner(root.ids, root.ids.indexOf(root.ids[currentIndex]))

        delegate: Clickable {
            id: slide
            required property int index
            required property string modelData
            width: root.itemWidth
            height: root.bannerHeight
            readonly property real distance: (x + width / 2 - carousel.contentX - carousel.width / 2) / root.itemWidth
            Item {
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                scale: root.slideScale(slide.distance)
                NetworkImage {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    assetId: slide.modelData
                    description: "Banner " + (slide.index + 1)
                    RoundedCorners {
                        radius: 8
                        color: ThemeController.colors.background
                    }
                }
            }
            // The list takes the keys; a slide is for the pointer and assistive technology.
            focusPolicy: Qt.NoFocus
            Accessible.name: "Banner " + (slide.index + 1)
            onClicked: root.index.showLargeBanner(root.ids, root.ids.indexOf(slide.modelData))
        }

        Timer {
            id: autoPlay
            objectName: "bannerAutoPlay"
            interval: 8000
            repeat: true
            // Off screen (another tab shown, or covered) it stops, and starts again when the
            // carousel is shown: a stop() here would end the binding for good.
            running: root.visible && carousel.visible && carousel.count > 0 && !carousel.dragging
                     && !carousel.flicking && !carousel.moving
            onTriggered: {
                if (Navigator.currentRoute !== root.ownRoute)
                    return
                const next = carousel.currentIndex + 1
                root.goTo(next >= carousel.count ? 0 : next, 800)
            }
        }
    }

    Item {
        x: 20
        width: root.width - 40
        height: Math.max(dots.height, lihatSemua.implicitHeight)
        Row {
            id: dots
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Repeater {
                model: root.ids
                Clickable {
                    id: dot
                    required property int index
                    required property string modelData
                    width: 8
                    height: 8
                    // The list takes the arrows; a dot is for the pointer and assistive technology.
                    focusPolicy: Qt.NoFocus
                    Accessible.name: "Banner " + (index + 1)
                    onClicked: root.goTo(root.ids.indexOf(dot.modelData), 300)
                    background: Rectangle {
                        radius: 4
                        color: root.ids[carousel.currentIndex] === dot.modelData
                               ? ThemeController.colors.primary : ThemeController.colors.border
                    }
                }
            }
        }
        TextLink {
            id: lihatSemua
            objectName: "lihatSemua"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Lihat Semua"
            pixelSize: Dimens.fontCaption
            onClicked: Navigator.toNamed("/highlight")
        }
    }
    Item { width: 1; height: 4 }
}
