import QtQuick
import QtQuick.Controls
import Velmora

// The shared text field: outlined, filled with the surface colour, a label that floats onto the
// outline, an optional suffix view and an error line shown only in the error state.
Item {
    id: root

    property int type: TextFieldType.Normal
    property bool isError: false
    property bool obscureText: false
    property string errorText
    property string label
    property Component suffixIcon: null
    property bool autofocus: false
    property real leftPadding: 20
    property real rightPadding: 20
    property real topPadding: 16
    property real bottomPadding: 16
    // Input hints; when unset, plain text for one line and multi-line text for more.
    property var keyboardType: undefined
    property int maxLines: 1
    property alias text: input.text
    readonly property alias input: input
    readonly property bool multiLine: maxLines > 1
    readonly property real radius: type === TextFieldType.Rounded ? 99 : 8

    signal changed(string text)
    signal submitted(string text)
    signal tapOutside

    implicitWidth: 280
    implicitHeight: box.height + errorLine.height

    function forceActiveFocus() { input.forceActiveFocus() }

    Rectangle {
        id: box
        width: parent.width
        height: Math.ceil(fontMetrics.lineSpacing * root.maxLines) + root.topPadding
                + root.bottomPadding
        radius: Math.min(root.radius, height / 2)
        color: ThemeController.colors.surface
        border.width: input.activeFocus || root.isError ? 2 : 1
        border.color: root.isError ? ThemeController.colors.danger
                      : (input.activeFocus ? ThemeController.colors.primary : ThemeController.colors.border)

        TextArea {
            id: input
            anchors.fill: parent
            anchors.rightMargin: suffix.item ? suffix.width : 0
            leftPadding: root.leftPadding
            rightPadding: suffix.item ? 4 : root.rightPadding
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            background: null
            enabled: root.enabled
            color: ThemeController.colors.textPrimary
            selectionColor: ThemeController.colors.primary
            selectedTextColor: ThemeController.colors.onPrimary
            font.pixelSize: 16
            wrapMode: root.multiLine ? TextEdit.Wrap : TextEdit.NoWrap
            selectByMouse: true
            persistentSelection: false
            inputMethodHints: (root.keyboardType !== undefined ? root.keyboardType
                               : (root.multiLine ? Qt.ImhMultiLine : Qt.ImhNone))
                              | (root.obscureText ? (Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                                                     | Qt.ImhSensitiveData) : 0)
            visible: !root.obscureText
            focus: root.autofocus && !root.obscureText
            Keys.onReturnPressed: function (event) {
                if (root.multiLine) {
                    event.accepted = false
                    return
                }
                root.submitted(input.text)
            }
            Keys.onEnterPressed: function (event) { Keys.returnPressed(event) }
            onTextChanged: if (!secret.syncing) root.changed(text)
        }

        // Obscured entry: a one-line field that draws every character as a bullet.
        TextField {
            id: secret
            property bool syncing: false
            anchors.fill: input
            leftPadding: root.leftPadding
            rightPadding: input.rightPadding
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            background: null
            visible: root.obscureText
            enabled: root.enabled
            echoMode: TextInput.Password
            passwordCharacter: "•"
            color: ThemeController.colors.textPrimary
            selectionColor: ThemeController.colors.primary
            selectedTextColor: ThemeController.colors.onPrimary
            font.pixelSize: 16
            selectByMouse: true
            inputMethodHints: input.inputMethodHints
            focus: root.autofocus && root.obscureText
            onAccepted: root.submitted(text)
            onTextEdited: {
                syncing = true
                input.text = text
                syncing = false
                root.changed(text)
            }
            Connections {
                target: input
                function onTextChanged() {
                    if (secret.text !== input.text)
                        secret.text = input.text
                }
            }
        }

        Loader {
            id: suffix
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: item ? Math.max(50, item.implicitWidth) : 0
            height: parent.height
            sourceComponent: root.suffixIcon
        }

        // The label rests inside the empty field and floats onto the outline otherwise.
        Rectangle {
            id: labelChip
            readonly property bool floating: input.activeFocus || secret.activeFocus
                                             || input.text.length > 0
            visible: root.label.length > 0
            x: root.leftPadding - (floating ? 4 : 0)
            y: floating ? -height / 2 : root.topPadding
            width: labelText.implicitWidth + (floating ? 8 : 0)
            height: labelText.implicitHeight
            color: floating ? ThemeController.colors.surface : "transparent"
            Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            Text {
                id: labelText
                anchors.centerIn: parent
                text: root.label
                font.pixelSize: labelChip.floating ? 12 : 16
                color: root.isError ? ThemeController.colors.danger
                       : (labelChip.floating ? ThemeController.colors.primary : ThemeController.colors.textSecondary)
            }
        }
    }

    Text {
        id: errorLine
        anchors.top: box.bottom
        anchors.topMargin: visible ? 4 : 0
        x: root.leftPadding
        width: parent.width - root.leftPadding - root.rightPadding
        visible: root.isError && root.errorText.length > 0
        height: visible ? implicitHeight + 4 : 0
        text: root.errorText
        color: ThemeController.colors.danger
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    FontMetrics {
        id: fontMetrics
        font: input.font
    }

    TapOutside {
        target: box
        onTapped: root.tapOutside()
    }
}
