import QtQuick
import Velmora

// Stands in for the screen of "/search" until that screen is built.
PlaceholderPage {}
