import QtQuick
import Velmora

// Stands in for the screen of "/category" until that screen is built.
PlaceholderPage {}
