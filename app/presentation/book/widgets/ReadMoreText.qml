import QtQuick
import Velmora

// A text cut after `maxLines` lines with "… " and the link " Lihat Selengkapnya";
// expanded, the whole text with " Lihat Lebih Sedikit". A text that fits has no link.
Item {
    id: root

    property string fullText
    property int maxLines: 8
    property bool expanded: false
    readonly property bool overflows: probeFull.lineCount > maxLines
    readonly property string moreLink: " Lihat Selengkapnya"
    readonly property string lessLink: " Lihat Lebih Sedikit"
    property string cutText: ""

    implicitHeight: shown.implicitHeight
    signal clicked()

    activeFocusOnTab: overflows
    Accessible.role: overflows ? Accessible.Link : Accessible.StaticText
    Accessible.name: overflows ? (expanded ? lessLink.trim() : moreLink.trim()) : fullText
    Accessible.description: fullText
    onClicked: flip()

    function flip() {
        if (overflows)
            expanded = !expanded
    }
    function escapeHtml(s) {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                .replace(/\n/g, "<br>")
    }
    function link(label) {
        return "<a href=\"toggle\" style=\"text-decoration:none\">" + escapeHtml(label) + "</a>"
    }
    // The longest start of the text that leaves room for the ellipsis and the link in the lines.
    function recut() {
        if (!overflows || width <= 0) {
            cutText = fullText
            return
        }
        let low = 0
        let high = fullText.length
        while (low < high) {
            const mid = Math.ceil((low + high) / 2)
            probeCut.text = escapeHtml(fullText.substring(0, mid)) + "… " + link(moreLink)
            if (probeCut.lineCount <= maxLines)
                low = mid
            else
                high = mid - 1
        }
        cutText = fullText.substring(0, low)
    }

    onFullTextChanged: Qt.callLater(recut)
    onWidthChanged: Qt.callLater(recut)
    onOverflowsChanged: Qt.callLater(recut)

    Text {
        id: probeFull
        visible: false
        width: root.width
        textFormat: Text.PlainText
        text: root.fullText
        wrapMode: Text.Wrap
        font: shown.font
    }
    Text {
        id: probeCut
        visible: false
        width: root.width
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font: shown.font
    }
    Text {
        id: shown
        width: root.width
        wrapMode: Text.Wrap
        textFormat: root.overflows ? Text.StyledText : Text.PlainText
        text: !root.overflows ? root.fullText
              : root.expanded ? root.escapeHtml(root.fullText) + root.link(root.lessLink)
              : root.escapeHtml(root.cutText) + "… " + root.link(root.moreLink)
        linkColor: ThemeController.colors.primary
        color: ThemeController.colors.textPrimary
        font.pixelSize: Dimens.fontBody
        lineHeight: 1.2
        onLinkActivated: root.flip()

        HoverHandler {
            cursorShape: shown.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
    // Enter and the screen reader's press; the pointer follows the link itself.
    ClickSupport {
        focusRadius: 2
        visible: root.overflows
        enabled: root.overflows
    }
}
