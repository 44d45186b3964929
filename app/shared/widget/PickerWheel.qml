import QtQuick
import QtQuick.Controls
import Velmora

// One wheel of a picker (a day, a month, a year). A Tumbler alone reaches a screen reader as an
// unnamed filler with no value; this wheel is a spin box called `name` whose value is the number
// of the row shown (`first` for the top row) and whose description is the row's text. Up and
// Down, and the reader's increase and decrease actions, turn it one row, stopping at the ends;
// the reader may also set the value outright. The pointer drags and scrolls the wheel as before.
Item {
    id: wheel

    property string name
    // The number the top row stands for: 1 for a day or a month, the first year for a year.
    property int first: 1
    // The text the wheel shows at its current row.
    property string valueText: String(value)
    property var model
    property alias delegate: tumbler.delegate
    property alias currentIndex: tumbler.currentIndex
    readonly property int count: tumbler.count

    // Read and written by a screen reader's value interface, by these names.
    property int value: first
    readonly property int minimumValue: first
    readonly property int maximumValue: first + Math.max(0, count - 1)
    readonly property int stepSize: 1

    function step(by) {
        value = Math.max(minimumValue, Math.min(maximumValue, value + by))
    }

    // Turns the wheel to `value`; a value past either end stands at that end.
    function turnToValue() {
        if (count <= 0)
            return
        const index = Math.max(0, Math.min(count - 1, value - first))
        if (tumbler.currentIndex !== index)
            tumbler.currentIndex = index
        if (value !== first + index)
            value = first + index
    }
    onValueChanged: turnToValue()

    // The Tumbler goes back to its top row when its model changes (a month with another number
    // of days): the wheel keeps its value instead, or its last row when there are fewer.
    property bool reshaping: false
    function reshape() {
        reshaping = true
        tumbler.model = model
        reshaping = false
        turnToValue()
    }
    onModelChanged: reshape()
    Component.onCompleted: reshape()

    implicitWidth: tumbler.implicitWidth
    implicitHeight: tumbler.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: name
    Accessible.description: valueText
    Accessible.onIncreaseAction: step(1)
    Accessible.onDecreaseAction: step(-1)
    Keys.onUpPressed: step(1)
    Keys.onDownPressed: step(-1)

    Tumbler {
        id: tumbler
        anchors.fill: parent
        // The wheel around it holds the focus and stands for it in the tree.
        focusPolicy: Qt.NoFocus
        Accessible.ignored: true
        onCurrentIndexChanged: if (!wheel.reshaping) wheel.value = wheel.first + currentIndex
    }

    FocusRing {}
}
