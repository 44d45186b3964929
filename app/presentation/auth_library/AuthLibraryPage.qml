import QtQuick
import Velmora

// Stands in for the screen of "/auth-library" until that screen is built.
PlaceholderPage {}
