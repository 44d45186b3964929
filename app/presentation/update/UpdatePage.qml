import QtQuick
import Velmora

// Stands in for the screen of "/update" until that screen is built.
PlaceholderPage {}
