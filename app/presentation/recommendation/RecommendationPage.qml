import QtQuick
import Velmora

// Stands in for the screen of "/recommendation" until that screen is built.
PlaceholderPage {}
