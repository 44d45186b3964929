import QtQuick
import Velmora

Rectangle {
    id: stage
    property bool dark: false
    property int appliedCount: 0
    readonly property alias filter: katalog
    readonly property alias bar: bar
    color: ThemeController.colors.background
    Component.onCompleted: ThemeController.setDark(dark)

    KatalogFilter { id: katalog }
    KatalogFilterBar {
        id: bar
        x: 16
        y: 16
        filter: katalog
        onApplied: stage.appliedCount++
    }
}
