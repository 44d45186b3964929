import QtQuick
import Velmora

// Stands in for the screen of "/profile" until that screen is built.
PlaceholderPage {}
