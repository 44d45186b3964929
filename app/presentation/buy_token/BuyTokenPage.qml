import QtQuick
import Velmora

// Stands in for the screen of "/buy-token" until that screen is built.
PlaceholderPage {}
