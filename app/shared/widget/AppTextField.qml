import QtQuick
import QtQuick.Templates as T
import Velmora

// The shared text field: outlined, filled with the surface colour, a label that floats onto the
// outline, an optional suffix view and an error line shown only in the error state. One input
// holds the text: a one-line field (obscured with echoMode Password), or a text area when
// `maxLines` is above one.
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
    property alias text: field.text
    // The item that takes the keys: the one-line field, or the text area of a multi-line field.
    readonly property Item input: multiLine && area.item ? area.item : field
    readonly property bool multiLine: maxLines > 1
    readonly property real radius: type === TextFieldType.Rounded ? 99 : Dimens.radiusS
    readonly property int hints: (keyboardType !== undefined ? keyboardType
                                  : (multiLine ? Qt.ImhMultiLine : Qt.ImhNone))
                                 | (obscureText ? (Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                                                   | Qt.ImhSensitiveData) : 0)

    // Edits by the member (typing, pasting, deleting); not programmatic changes of `text`.
    signal changed(string text)
    signal submitted(string text)
    signal tapOutside

    implicitWidth: 280
    implicitHeight: box.height + errorLine.height

    function forceActiveFocus() { root.input.forceActiveFocus() }

    // Pages and their focus scopes are complete only after this item: take the focus then.
    Component.onCompleted: if (autofocus) Qt.callLater(() => { if (root.enabled) root.forceActiveFocus() })

    // A field that takes the focus scrolls into view, error line included.
    function revealWhenFocused(item) {
        if (item.activeFocus)
            Qt.callLater(() => WidgetHelpers.ensureVisible(root))
    }

    Rectangle {
        id: box
        width: parent.width
        height: Math.ceil(fontMetrics.lineSpacing * root.maxLines) + root.topPadding
                + root.bottomPadding
        radius: Math.min(root.radius, height / 2)
        color: ThemeController.colors.surface
        border.width: root.input.activeFocus || root.isError ? 2 : 1
        border.color: root.isError ? ThemeController.colors.danger
                      : (root.input.activeFocus ? ThemeController.colors.primary : ThemeController.colors.border)

        T.TextField {
            id: field
            objectName: "input"
            anchors.fill: parent
            visible: !root.multiLine
            enabled: root.enabled && !root.multiLine
            leftPadding: root.leftPadding
            rightPadding: suffix.item ? suffix.width + 4 : root.rightPadding
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            verticalAlignment: TextInput.AlignVCenter
            color: ThemeController.colors.textPrimary
            selectionColor: ThemeController.colors.primary
            selectedTextColor: ThemeController.colors.onPrimary
            font.pixelSize: Dimens.fontSubtitle
            selectByMouse: true
            echoMode: root.obscureText ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
            inputMethodHints: root.hints
            Accessible.role: Accessible.EditableText
            // A field without a label is named by the page that places it.
            Accessible.name: root.label.length > 0 ? root.label : root.Accessible.name
            // The password state comes from echoMode; setting it here as well clears the name.
            Accessible.description: root.isError ? root.errorText : ""
            onAccepted: root.submitted(text)
            onTextEdited: root.changed(text)
            onActiveFocusChanged: root.revealWhenFocused(field)
        }

        Loader {
            id: area
            anchors.fill: parent
            active: root.multiLine
            sourceComponent: T.TextArea {
                id: textArea
                property bool syncing: false
                objectName: "input"
                enabled: root.enabled
                leftPadding: root.leftPadding
                rightPadding: suffix.item ? suffix.width + 4 : root.rightPadding
                topPadding: root.topPadding
                bottomPadding: root.bottomPadding
                color: ThemeController.colors.textPrimary
                selectionColor: ThemeController.colors.primary
                selectedTextColor: ThemeController.colors.onPrimary
                font.pixelSize: Dimens.fontSubtitle
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                inputMethodHints: root.hints
                Accessible.role: Accessible.EditableText
                Accessible.name: root.label.length > 0 ? root.label : root.Accessible.name
                Accessible.multiLine: true
                Component.onCompleted: text = field.text
                // Tab moves on instead of typing a tab character.
                Keys.onTabPressed: event => root.focusNext(textArea, true, event)
                Keys.onBacktabPressed: event => root.focusNext(textArea, false, event)
                onTextChanged: {
                    if (syncing || field.text === text)
                        return
                    field.text = text
                    root.changed(text)
                }
                onActiveFocusChanged: root.revealWhenFocused(textArea)
                Connections {
                    target: field
                    function onTextChanged() {
                        if (textArea.text === field.text)
                            return
                        textArea.syncing = true
                        textArea.text = field.text
                        textArea.syncing = false
                    }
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
            readonly property bool floating: root.input.activeFocus || root.text.length > 0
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
                font.pixelSize: labelChip.floating ? Dimens.fontCaption : Dimens.fontSubtitle
                color: root.isError ? ThemeController.colors.danger
                       : (labelChip.floating ? ThemeController.colors.primary : ThemeController.colors.textSecondary)
            }
        }
    }

    function focusNext(from, forward, event) {
        const next = from.nextItemInFocusChain(forward)
        if (next && next !== from)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }

    // The error line: only in the error state, and no height at all for an empty text.
    Item {
        id: errorLine
        anchors.top: box.bottom
        x: root.leftPadding
        width: parent.width - root.leftPadding - root.rightPadding
        visible: root.isError && root.errorText.length > 0
        height: visible ? errorText.implicitHeight + 4 : 0
        Text {
            id: errorText
            objectName: "errorLine"
            y: 4
            width: parent.width
            textFormat: Text.PlainText
            text: root.errorText
            color: ThemeController.colors.danger
            font.pixelSize: Dimens.fontCaption
            wrapMode: Text.Wrap
        }
    }

    FontMetrics {
        id: fontMetrics
        font.pixelSize: Dimens.fontSubtitle
    }

    TapOutside {
        target: box
        onTapped: root.tapOutside()
    }
}
