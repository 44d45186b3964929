import QtQuick
import Velmora

// Stands in for the screen of "/read-collection" until that screen is built.
PlaceholderPage {}
