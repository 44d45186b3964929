import QtQuick
import QtQuick.Templates as T
import Velmora

// The base of every control a member clicks (cards, chips, pills, tiles, links, icon buttons):
// reachable by Tab, activated by a click, Space, Enter or a screen reader's press action, all
// through `clicked`. A screen reader calls it a button, or a check box when it is checkable.
T.AbstractButton {
    id: control

    property alias focusRadius: support.focusRadius
    property alias showsFocusRing: support.showsFocusRing

    // As the styles size their buttons: the larger of the background and the padded content.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0

    Accessible.name: text

    ClickSupport {
        id: support
    }
}
