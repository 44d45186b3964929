import QtQuick
import Velmora

// Stands in for the screen of "/" until that screen is built.
PlaceholderPage {}
