import QtQuick
import Velmora

// Stands in for the screen of "/reset-password" until that screen is built.
PlaceholderPage {}
