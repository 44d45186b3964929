import QtQuick
import Velmora

// Stands in for the screen of "/offline" until that screen is built.
PlaceholderPage {}
