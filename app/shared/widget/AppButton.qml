import QtQuick
import Velmora

// The shared button of every form: full width, 48 high, three kinds, three states. Taps and
// keys reach `pressed` only in state Enable; Loading shows a small spinner instead of the label.
Item {
    id: root

    property int type: ButtonType.Elevated
    property int buttonState: ButtonState.Enable
    property string text
    // Optional label view; it can read `root.contentColor`.
    property Component child: null
    property var backgroundColor: undefined
    property var foregroundColor: undefined
    property var borderColor: undefined
    property real leftPadding: 16
    property real rightPadding: 16
    property real topPadding: 12
    property real bottomPadding: 12

    signal pressed
    signal clicked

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

    function half(c) { return Qt.rgba(c.r, c.g, c.b, c.a * 0.5) }

    implicitWidth: parent ? parent.width : 200
    implicitHeight: 48
    height: 48
    activeFocusOnTab: active

    Keys.onReturnPressed: if (active) { root.pressed(); root.clicked() }
    Keys.onSpacePressed: if (active) { root.pressed(); root.clicked() }

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: height / 2
        color: root.fillColor
        border.width: root.type === ButtonType.Outlined ? 1 : 0
        border.color: root.outlineColor

        Rectangle {
            // Hover and press feedback in the label colour.
            anchors.fill: parent
            radius: parent.radius
            color: root.contentColor
            opacity: !root.active ? 0 : (tap.pressed ? 0.12 : (hover.hovered ? 0.06 : 0))
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: ThemeController.colors.primary
            visible: root.activeFocus
        }
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding

        Loader {
            anchors.fill: parent
            active: !root.loading
            sourceComponent: root.child ? root.child : defaultLabel
        }
        Spinner {
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: root.loading
            running: root.loading
            color: root.half(root.baseForeground)
        }
    }

    Component {
        id: defaultLabel
        Text {
            text: root.text
            color: root.contentColor
            font.pixelSize: 14
            font.weight: Font.Medium
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    HoverHandler {
        id: hover
        enabled: root.active
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        enabled: root.active
        onTapped: { root.pressed(); root.clicked() }
    }
}
