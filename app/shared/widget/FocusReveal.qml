import QtQuick
import Velmora

// Placed once in the root view: a control that Tab or Shift+Tab focuses scrolls into view in
// every scrolling sheet, form and list around it, as a member reading the screen expects.
Item {
    id: reveal

    function revealFocused() {
        const window = reveal.Window.window
        const item = window ? window.activeFocusItem : null
        // The reason is known once the item has taken the focus; a click needs no scroll.
        if (item && (item.focusReason === Qt.TabFocusReason || item.focusReason === Qt.BacktabFocusReason))
            WidgetHelpers.ensureVisible(item)
    }

    Connections {
        target: reveal.Window.window
        function onActiveFocusItemChanged() { Qt.callLater(reveal.revealFocused) }
    }
}
