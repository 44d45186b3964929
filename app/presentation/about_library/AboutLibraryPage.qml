import QtQuick
import Velmora

// Stands in for the screen of "/about-library" until that screen is built.
PlaceholderPage {}
