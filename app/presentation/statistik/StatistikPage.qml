import QtQuick
import Velmora

// Stands in for the screen of "/statistik" until that screen is built.
PlaceholderPage {}
