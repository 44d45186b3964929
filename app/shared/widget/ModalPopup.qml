import QtQuick
import QtQuick.Controls
import Velmora

// The kit's modal popup, under every sheet, dialog and picker of the app: modal over the dark
// scrim, called `title` by a screen reader, and while it is open the only thing in a screen
// reader's tree (the page under it is left out and does not answer a press: the accessibility
// layer in accessible_quick_item keeps that rule for every open popup). It takes the keyboard
// focus when it opens, so Tab, Space and Return work in it without a pointer, and gives it back
// to the item that held it when it closes. Once in place its first meaningful node takes the
// focus (unless a field of it asked for it), so a screen reader says where the member is: a
// popup whose focus rests on its unnamed frame opens silently.
Popup {
    id: popup

    // What a screen reader calls the popup.
    property string title
    // The item that held the keyboard focus when the popup opened.
    property Item focusBefore: null

    parent: Overlay.overlay
    modal: true
    dim: true
    Overlay.modal: Scrim {}
    focus: true

    onAboutToShow: focusBefore = Overlay.overlay ? Overlay.overlay.Window.activeFocusItem : null
    onOpened: Qt.callLater(() => { if (popup.opened) FirstNode.focus(popup) })
    onClosed: {
        const held = focusBefore
        focusBefore = null
        if (held && held.visible && held.enabled)
            held.forceActiveFocus(Qt.PopupFocusReason)
    }
}
