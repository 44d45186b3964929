import QtQuick
import Velmora

// The label of a form field, one style for every kind of field (text field, drop-down, a picker
// row, a locked row): on the field's outline, in the caption size and the primary colour, over a
// chip of the surface colour that cuts the outline. A text field's label rests inside the field
// while it is empty and unfocused (`floating` false), in the body's larger size.
Rectangle {
    id: chip

    property string text
    property bool floating: true
    property bool isError: false
    // Where the label starts along the field: the field's own text starts there too.
    property real inset: 20
    // Where a resting label stands (a text field's top padding).
    property real restingY: 16

    visible: text.length > 0
    x: inset - (floating ? 4 : 0)
    y: floating ? -height / 2 : restingY
    width: label.implicitWidth + (floating ? 8 : 0)
    height: label.implicitHeight
    color: floating ? ThemeController.colors.surface : "transparent"
    Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

    Text {
        id: label
        objectName: "fieldLabelText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: chip.text
        font.pixelSize: chip.floating ? Dimens.fontCaption : Dimens.fontSubtitle
        color: chip.isError ? ThemeController.colors.danger
                            : (chip.floating ? ThemeController.colors.primary
                                             : ThemeController.colors.textSecondary)
    }
}
