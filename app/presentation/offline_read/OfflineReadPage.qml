import QtQuick
import Velmora

// Stands in for the screen of "/offline-read" until that screen is built.
PlaceholderPage {}
