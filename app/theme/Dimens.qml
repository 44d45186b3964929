pragma Singleton
import QtQuick

// Sizes that repeat across screens: spacing steps, corner radii and the type scale.
QtObject {
    readonly property int spacingXs: 4
    readonly property int spacingS: 8
    readonly property int spacingM: 12
    readonly property int spacingL: 16
    readonly property int spacingXl: 24
    readonly property int spacingXxl: 32

    readonly property int radiusS: 8
    readonly property int radiusM: 12
    readonly property int radiusL: 16
    readonly property int radiusPill: 999

    readonly property int fontCaption: 12
    readonly property int fontBodySmall: 13
    readonly property int fontBody: 14
    readonly property int fontSubtitle: 16
    readonly property int fontTitle: 18
    readonly property int fontHeadline: 22

    readonly property int iconSize: 24
    readonly property int controlHeight: 48
    readonly property int appBarHeight: 56
}
