import QtQuick
import Velmora

// The top bar of the main tabs: the active library's logo (the product logo while there is
// none), and the small product logo at the right end on windows that are not expanded.
Rectangle {
    id: header
    readonly property string logoId: LibraryContext.logoId
    readonly property string productLogo: ThemeController.isDark
                                          ? "qrc:/assets/logo/velmora-logo-putih.png"
                                          : "qrc:/assets/logo/velmora-logo.png"
    readonly property bool showLibraryLogo: logoId.length > 0 && libraryLogo.status !== Image.Error

    implicitWidth: parent ? parent.width : 400
    implicitHeight: 64
    color: ThemeController.colors.background

    Item {
        x: 20
        width: parent.width - x - (smallLogo.visible ? smallLogo.width + 28 : 0)
        height: parent.height

        Image {
            id: libraryLogo
            objectName: "libraryLogo"
            visible: header.showLibraryLogo
            anchors.verticalCenter: parent.verticalCenter
            height: 32
            width: Math.min(parent.width, implicitHeight > 0 ? implicitWidth * 32 / implicitHeight : 0)
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            source: WidgetHelpers.publicAsset(header.logoId)
            smooth: true
        }
        Image {
            objectName: "productLogo"
            visible: !header.showLibraryLogo
            anchors.verticalCenter: parent.verticalCenter
            height: 28
            width: Math.min(parent.width, implicitHeight > 0 ? implicitWidth * 28 / implicitHeight : 0)
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            source: header.productLogo
            smooth: true
            mipmap: true
        }
    }

    Image {
        id: smallLogo
        objectName: "smallLogo"
        visible: ResponsiveHelper.windowSize !== WindowSize.Expanded
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        height: 16
        width: implicitHeight > 0 ? implicitWidth * 16 / implicitHeight : 0
        opacity: 0.85
        fillMode: Image.PreserveAspectFit
        source: header.productLogo
        smooth: true
        mipmap: true
    }
}
