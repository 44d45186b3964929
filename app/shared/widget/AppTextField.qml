import QtQuick
import QtQuick.Templates as T
import Velmora

// The shared text field: outlined, filled with the surface colour, a label that floats onto the
// outline, an optional suffix view and an error line shown only in the error state. One input
// holds the text: a one-line field (obscured with echoMode Password), or a text area when
// `maxLines` is above one. `text` follows the input; a binding on it stays through the member's
// edits, as it would on the input itself.
Item {
    id: root

    property int type: TextFieldType.Normal
    property bool isError: false
    property bool obscureText: false
    property string errorText
    property string label
    property Component suffixIcon: null
    property bool autofocus: false
    // While a step the form started runs: the field keeps its text and the keyboard focus and
    // takes no edit. A disabled field would drop the focus, and a screen reader would follow it
    // to an unnamed item and back.
    property bool locked: false
    property real leftPadding: 20
    property real rightPadding: 20
    property real topPadding: 16
    property real bottomPadding: 16
    // Input hints; when unset, plain text for one line and multi-line text for more.
    property var keyboardType: undefined
    property int maxLines: 1
    property string text
    // The one input of the field: a one-line field, or a text area when `maxLines` is above one.
    readonly property Item input: inputLoader.item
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
    // The input is the field's one node for screen readers: a role a page gives the root would
    // add a second one holding the plain text. A name given here still names the input.
    Accessible.ignored: true

    readonly property bool inputFocused: input !== null && input.activeFocus
    readonly property string accessibleName: label.length > 0 ? label : root.Accessible.name
    // True while `text` is being put into the input, which is not the member's edit.
    property bool showing: false

    function forceActiveFocus() { if (root.input) root.input.forceActiveFocus() }

    // Puts `text` into the input, unless it holds it already (the input's own edit came back).
    function show(item) {
        if (!item)
            return
        const current = item.getText(0, item.length)
        if (current === root.text)
            return
        showing = true
        item.remove(0, item.length)
        item.insert(0, root.text)
        showing = false
    }
    function edited(value) {
        if (showing || value === root.text)
            return
        WidgetHelpers.assign(root, "text", value)
        root.changed(value)
    }
    onTextChanged: show(input)

    // Pages and their focus scopes are complete only after this item: take the focus then.
    // The first field of a form takes the focus, and a screen reader is told: the screen opened
    // there.
    Component.onCompleted: if (autofocus) Qt.callLater(() => {
        if (root.enabled) {
            root.forceActiveFocus()
            FirstNode.focus(root)
        }
    })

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
        border.width: root.inputFocused || root.isError ? 2 : 1
        border.color: root.isError ? ThemeController.colors.danger
                      : (root.inputFocused ? ThemeController.colors.primary : ThemeController.colors.border)

        Loader {
            id: inputLoader
            anchors.fill: parent
            sourceComponent: root.multiLine ? areaComponent : lineComponent
        }

        Component {
            id: lineComponent
            T.TextField {
                id: field
                // Screen readers read a field's value from `text`: an obscured field gives them a
                // dot per character, a plain one what it holds (the input keeps the text inside,
                // read through getText). Its own edits reach the field through `textEdited`.
                property string text: root.obscureText ? "\u2022".repeat(length) : root.text
                objectName: "input"
                enabled: root.enabled
                readOnly: root.locked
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
                Accessible.name: root.accessibleName
                Accessible.description: root.isError ? root.errorText : ""
                // The input marks itself a password edit from echoMode (the state screen readers
                // get); marking the attached object too would make it drop the name.
                Accessible.onPasswordEditChanged: if (Accessible.passwordEdit) Accessible.passwordEdit = false
                Component.onCompleted: root.show(field)
                onTextEdited: root.edited(getText(0, length))
                onAccepted: root.submitted(root.text)
                onActiveFocusChanged: root.revealWhenFocused(field)
            }
        }

        Component {
            id: areaComponent
            T.TextArea {
                id: textArea
                objectName: "input"
                enabled: root.enabled
                readOnly: root.locked
                leftPadding: root.leftPadding
                rightPadding: suffix.item ? suffix.width + 4 : root.rightPadding
                topPadding: root.topPadding
                bottomPadding: root.bottomPadding
                color: ThemeController.colors.textPrimary
                selectionColor: ThemeController.colors.primary
                selectedTextColor: ThemeController.colors.onPrimary
                font.pixelSize: Dimens.fontSubtitle
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                selectByMouse: true
                inputMethodHints: root.hints
                Accessible.role: Accessible.EditableText
                Accessible.name: root.accessibleName
                Accessible.multiLine: true
                Component.onCompleted: root.show(textArea)
                // Tab moves on instead of typing a tab character.
                Keys.onTabPressed: event => root.focusNext(textArea, true, event)
                Keys.onBacktabPressed: event => root.focusNext(textArea, false, event)
                onTextChanged: if (!root.showing) root.edited(text)
                onActiveFocusChanged: root.revealWhenFocused(textArea)
            }
        }

        // The suffix keeps its own width (at least 50): sizing it from its width in the same
        // binding that sets that width looped.
        Item {
            id: suffix
            readonly property Item item: suffixLoader.item
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: item ? Math.max(50, suffixLoader.implicitWidth) : 0
            height: parent.height
            Loader {
                id: suffixLoader
                height: parent.height
                sourceComponent: root.suffixIcon
            }
        }

        // The label rests inside the empty field and floats onto the outline otherwise.
        FieldLabel {
            objectName: "fieldLabel"
            text: root.label
            floating: root.inputFocused || root.text.length > 0
            isError: root.isError
            inset: root.leftPadding
            restingY: root.topPadding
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
        // Spoken as it appears, under the field it belongs to (whose description holds it too).
        SpokenNotice {
            objectName: "errorNotice"
            text: root.errorText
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
