import QtQuick
import QtQuick.Shapes

// Rounds the corners of whatever lies under it by painting the four corner pieces outside the
// rounded shape in the colour behind it (works on every renderer, unlike a mask).
Shape {
    id: corners
    property real radius: 8
    property color color
    anchors.fill: parent
    ShapePath {
        strokeWidth: -1
        fillColor: corners.color
        fillRule: ShapePath.OddEvenFill
        // The full box, then the rounded box: the even-odd rule keeps only the corners.
        startX: 0; startY: 0
        PathLine { x: corners.width; y: 0 }
        PathLine { x: corners.width; y: corners.height }
        PathLine { x: 0; y: corners.height }
        PathLine { x: 0; y: 0 }
        PathMove { x: corners.radius; y: 0 }
        PathLine { x: corners.width - corners.radius; y: 0 }
        PathArc { x: corners.width; y: corners.radius; radiusX: corners.radius; radiusY: corners.radius }
        PathLine { x: corners.width; y: corners.height - corners.radius }
        PathArc { x: corners.width - corners.radius; y: corners.height; radiusX: corners.radius; radiusY: corners.radius }
        PathLine { x: corners.radius; y: corners.height }
        PathArc { x: 0; y: corners.height - corners.radius; radiusX: corners.radius; radiusY: corners.radius }
        PathLine { x: 0; y: corners.radius }
        PathArc { x: corners.radius; y: 0; radiusX: corners.radius; radiusY: corners.radius }
    }
}
