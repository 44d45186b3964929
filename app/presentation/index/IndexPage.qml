import QtQuick
import Velmora

// Stands in for the screen of "/index" until that screen is built.
PlaceholderPage {}
