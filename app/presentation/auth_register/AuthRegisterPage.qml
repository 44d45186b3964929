import QtQuick
import Velmora

// Stands in for the screen of "/auth-register" until that screen is built.
PlaceholderPage {}
