import QtQuick
import Velmora

// The shared button of every form: 48 high, three kinds, three states. Only state Enable takes
// clicks (mouse, Space or Enter); Loading shows a small spinner instead of the label.
Clickable {
    id: root

    property int type: ButtonType.Elevated
    property int buttonState: ButtonState.Enable
    // Optional label view; it can read `root.contentColor`.
    property Component child: null
    property var backgroundColor: undefined
    property var foregroundColor: undefined
    property var borderColor: undefined

    readonly property bool active: buttonState === ButtonState.Enable
    readonly property bool loading: buttonState === ButtonState.Loading
    readonly property bool givenForeground: foregroundColor !== undefined && foregroundColor !== null
    readonly property color baseBackground: backgroundColor !== undefined && backgroundColor !== null
        ? backgroundColor
        : (type === ButtonType.Elevated ? ThemeController.colors.primaryStrong : "transparent")
    readonly property color baseForeground: givenForeground ? foregroundColor
        : (type === ButtonType.Elevated ? ThemeController.colors.onPrimary : ThemeController.colors.primary)
    readonly property color fillColor: active || type !== ButtonType.Elevated
        ? baseBackground : half(baseBackground)
    readonly property color contentColor: {
        if (active)
            return baseForeground
        // Outlined and text buttons keep a given text colour when disabled.
        if (type !== ButtonType.Elevated && givenForeground)
            return baseForeground
        return half(baseForeground)
    }
    readonly property color outlineColor: {
        const c = borderColor !== undefined && borderColor !== null ? borderColor : ThemeController.colors.primary
        return active ? c : half(c)
    }

    function half(c) { return ThemeController.translucent(c, c.a * 0.5) }

    // Disabled and busy buttons take no input and leave the tab chain.
    enabled: active
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Dimens.controlHeight
    height: Dimens.controlHeight

    focusRadius: height / 2
    Accessible.description: loading ? "Sedang diproses" : ""

    background: Rectangle {
        implicitHeight: Dimens.controlHeight
        radius: height / 2
        color: root.fillColor
        border.width: root.type === ButtonType.Outlined ? 1 : 0
        border.color: root.outlineColor

        Rectangle {
            // Hover and press feedback in the label colour.
            anchors.fill: parent
            radius: parent.radius
            color: root.contentColor
            opacity: !root.active ? 0 : (root.down ? 0.12 : (root.hovered ? 0.06 : 0))
        }
    }

    contentItem: Item {
        implicitWidth: label.item ? label.item.implicitWidth : 0
        implicitHeight: 24

        Loader {
            id: label
            anchors.fill: parent
            active: !root.loading
            sourceComponent: root.child ? root.child : defaultLabel
        }
        // Made only while the button is busy, and named by its file so that the shape module
        // it draws with is loaded with the first busy button, not with every button.
        Loader {
            anchors.centerIn: parent
            width: 18
            height: 18
            active: root.loading
            source: "Spinner.qml"
            onLoaded: item.color = Qt.binding(() => root.half(root.baseForeground))
        }
    }

    Component {
        id: defaultLabel
        Text {
            text: root.text
            color: root.contentColor
            font.pixelSize: Dimens.fontBody
            font.weight: Font.Medium
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
