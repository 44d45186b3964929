import QtQuick
import QtQuick.Layouts
import Velmora

// One of the bundled vector icons, drawn in a single colour of the theme.
Image {
    id: root
    // Resource path of the image, e.g. "assets/icons/coin.svg".
    property string icon
    property color color
    property real size: 24

    width: size
    height: size
    // A layout would otherwise size it to its implicit size, the pixmap's, which follows
    // sourceSize: every pass would double it.
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    fillMode: Image.PreserveAspectFit
    smooth: true
    source: icon.length > 0 ? WidgetHelpers.tinted(icon, color) : ""
    sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
}
