import QtQuick
import Velmora

// Stands in for the screen of "/book" until that screen is built.
PlaceholderPage {}
