import QtQuick
import Velmora

// A text a member reads, read to a screen reader too: a plain Text has no node of its own. Texts
// inside a control stay plain Text, since the control's name already says them. An empty text
// leaves the tree.
Text {
    textFormat: Text.PlainText
    font.pixelSize: Dimens.fontBody
    color: ThemeController.colors.textPrimary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: Accessible.name.length === 0
}
