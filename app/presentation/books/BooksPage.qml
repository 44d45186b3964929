import QtQuick
import Velmora

// Stands in for the screen of "/books" until that screen is built.
PlaceholderPage {}
