import QtQuick
import QtQuick.Controls
import Velmora

// The rounded search field of the browsing screens: a search icon, the hint, and a clear button
// while there is text. `changed` reports every change of the text, and the empty text once when
// the clear button empties it.
Rectangle {
    id: box
    property string hint
    property alias text: field.text
    readonly property alias field: field
    // The text input, as the other text fields of the app name it.
    readonly property alias input: field
    signal changed(string text)

    implicitWidth: 320
    implicitHeight: field.implicitHeight
    // The input is the box's one node for screen readers; a name given here names the input.
    Accessible.ignored: true
    radius: height / 2
    color: ThemeController.colors.surfaceAlt

    function clear() {
        field.clear()
        box.changed("")
    }

    TintedIcon {
        id: searchIcon
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        icon: "assets/icons/search.svg"
        color: ThemeController.colors.textMuted
        size: 20
    }
    TextField {
        id: field
        x: searchIcon.x + searchIcon.width + 8
        width: parent.width - x - 16 - (clearButton.visible ? clearButton.width : 0)
        anchors.verticalCenter: parent.verticalCenter
        background: null
        leftPadding: 0
        rightPadding: 0
        topPadding: 12
        bottomPadding: 12
        font.pixelSize: 15
        color: ThemeController.colors.textPrimary
        placeholderText: box.hint
        placeholderTextColor: ThemeController.colors.textMuted
        selectByMouse: true
        inputMethodHints: Qt.ImhNone
        Accessible.role: Accessible.EditableText
        Accessible.name: box.Accessible.name.length > 0 ? box.Accessible.name
                         : (box.hint.length > 0 ? box.hint : "Cari")
        onTextEdited: box.changed(text)
    }
    Clickable {
        id: clearButton
        objectName: "clearButton"
        visible: field.text.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        TintedIcon {
            anchors.centerIn: parent
            icon: "assets/icons/close.svg"
            color: ThemeController.colors.textMuted
            size: 20
        }
        focusRadius: 10
        Accessible.name: "Hapus pencarian"
        onClicked: box.clear()
    }
    TapOutside {
        target: box
        onTapped: field.focus = false
    }
}
