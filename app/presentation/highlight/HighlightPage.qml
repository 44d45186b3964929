import QtQuick
import Velmora

// Stands in for the screen of "/highlight" until that screen is built.
PlaceholderPage {}
