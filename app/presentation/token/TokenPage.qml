import QtQuick
import Velmora

// Stands in for the screen of "/token" until that screen is built.
PlaceholderPage {}
