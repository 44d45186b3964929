import QtQuick
import Velmora

// The zoom commands of a reader's bottom bar, for a member without a wheel, a pinch or the keys.
Row {
    id: buttons

    required property PdfZoomActions commands

    spacing: Dimens.spacingXs

    ReaderBarAction {
        objectName: "zoomOutButton"
        command: buttons.commands.zoomOut
        iconPath: "assets/icons/zoom-out.svg"
    }
    ReaderBarAction {
        objectName: "zoomInButton"
        command: buttons.commands.zoomIn
        iconPath: "assets/icons/zoom-in.svg"
    }
}
