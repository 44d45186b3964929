import QtQuick
import QtQuick.Controls
import Velmora

// A publication-year field: digits only, at most four, never a year after the current one.
// Every edit goes through the same rule (WidgetHelpers.yearEdit); a refused edit keeps the text.
TextField {
    id: field
    property string hint
    // The year text shown; edits come back through valueEdited.
    property string value
    signal valueEdited(string text)
    // The text before the edit being checked.
    property string previous

    text: value
    Component.onCompleted: previous = value
    onValueChanged: {
        if (text !== value)
            text = value
        previous = value
    }

    placeholderText: hint
    Accessible.role: Accessible.EditableText
    Accessible.name: hint
    placeholderTextColor: ThemeController.colors.textSecondary
    color: ThemeController.colors.textPrimary
    font.pixelSize: Dimens.fontBody
    inputMethodHints: Qt.ImhDigitsOnly
    selectByMouse: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    background: Rectangle {
        radius: 8
        color: ThemeController.colors.background
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? ThemeController.colors.primary
                                        : ThemeController.colors.border
    }

    onTextEdited: {
        const ruled = WidgetHelpers.yearEdit(previous, text)
        if (ruled !== text) {
            const cursor = Math.min(ruled.length,
                                    cursorPosition - (text.length - ruled.length))
            text = ruled
            cursorPosition = Math.max(0, cursor)
        }
        previous = text
        valueEdited(text)
    }
}
