import QtQuick
import Velmora

// Stands in for the screen of "/read" until that screen is built.
PlaceholderPage {}
