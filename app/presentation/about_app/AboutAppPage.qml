import QtQuick
import Velmora

// Stands in for the screen of "/about-app" until that screen is built.
PlaceholderPage {}
