import QtQuick
import Velmora

// Stands in for the screen of "/auth-user" until that screen is built.
PlaceholderPage {}
