import QtQuick
import QtQuick.Templates as T
import Velmora

// A drop-down drawn like the form's text fields; its list uses the theme's surface and text
// colours in both themes.
T.ComboBox {
    id: control

    // The field's label, on the box's outline as a text field's floats (FieldLabel).
    property string label
    // Read by screen readers: the label unless said otherwise.
    property string accessibleName: label

    implicitWidth: 200
    implicitHeight: 52
    leftPadding: 20
    rightPadding: 44
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: accessibleName
    Accessible.description: displayText
    // A screen reader opens the list as a click does; without a handler it lists no action.
    Accessible.onPressAction: if (!control.popup.visible) control.popup.open()
    // The box's rows are made by its delegate model and shown by the list in its popup. When the
    // box goes, Qt 6.4 ends the list first and the model then deletes the rows, which kills the
    // app while a screen reader listens (SIGSEGV in a signal the rows' teardown emits): the rows
    // are handed back while the list, the model and the rows all still stand.
    Component.onDestruction: rows.model = null

    delegate: T.ItemDelegate {
        id: row
        required property int index
        required property var model
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: 44
        leftPadding: 16
        rightPadding: 16
        highlighted: control.highlightedIndex === index
        text: control.textRole ? (Array.isArray(control.model) ? model.modelData[control.textRole]
                                                              : model[control.textRole])
                               : model.modelData
        // The row the keys are on holds the focus (the list gives it), so a screen reader says
        // each row as the member moves, and whether it is the chosen one; the reader may move
        // the focus onto any row.
        Accessible.role: Accessible.ListItem
        Accessible.name: text
        Accessible.focusable: true
        Accessible.selectable: true
        Accessible.selected: control.currentIndex === index
        // Enter, Space and a screen reader's press pick the row, as a click does.
        ClickSupport {
            showsFocusRing: false
        }
        contentItem: Text {
            textFormat: Text.PlainText
            text: row.text
            font.pixelSize: Dimens.fontBody
            font.weight: control.currentIndex === row.index ? Font.DemiBold : Font.Normal
            color: control.currentIndex === row.index ? ThemeController.colors.primary
                                                     : ThemeController.colors.textPrimary
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: row.highlighted || row.hovered ? ThemeController.colors.surfaceAlt
                                                  : ThemeController.colors.surface
        }
    }

    indicator: TintedIcon {
        x: control.width - width - 16
        y: (control.height - height) / 2
        rotation: 90
        icon: "assets/icons/chevron-right.svg"
        color: control.enabled ? ThemeController.colors.textSecondary : ThemeController.colors.textMuted
        size: 18
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.displayText
        font.pixelSize: Dimens.fontBody
        color: control.enabled ? ThemeController.colors.textPrimary : ThemeController.colors.textMuted
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: 52
        radius: Dimens.radiusS
        color: ThemeController.colors.surface
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? ThemeController.colors.primary : ThemeController.colors.border
    }

    FieldLabel {
        objectName: "fieldLabel"
        text: control.label
        inset: control.leftPadding
    }

    popup: T.Popup {
        id: list
        // The list is read under the box's own name.
        property string title: control.accessibleName
        // Whether the focus was in the list when it began to close.
        property bool heldFocus: false
        y: control.height + 2
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 320)
        padding: 4
        // The open list takes the focus onto the chosen row (the first when none is chosen) and
        // gives it back to the box when it closes, by a pick, Escape or a press outside.
        onOpened: {
            if (control.highlightedIndex < 0 && control.count > 0)
                control.incrementCurrentIndex()
            rows.forceActiveFocus(Qt.PopupFocusReason)
        }
        onAboutToHide: heldFocus = list.activeFocus
        onClosed: {
            if (heldFocus && control.visible && control.enabled)
                control.forceActiveFocus(Qt.PopupFocusReason)
            heldFocus = false
        }
        contentItem: ListView {
            id: rows
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            // The view's current row (which holds the focus) follows the box's highlight; the
            // keys move the highlight as they do while the box holds the focus.
            currentIndex: control.highlightedIndex
            keyNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            Keys.onUpPressed: control.decrementCurrentIndex()
            Keys.onDownPressed: control.incrementCurrentIndex()
        }
        background: Rectangle {
            radius: Dimens.radiusS
            color: ThemeController.colors.surface
            border.width: 1
            border.color: ThemeController.colors.border
        }
    }
}
