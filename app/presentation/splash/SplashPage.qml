import QtQuick
import Velmora

// Stands in for the screen of "/splash" until that screen is built.
PlaceholderPage {}
