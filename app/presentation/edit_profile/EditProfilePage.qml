import QtQuick
import Velmora

// Stands in for the screen of "/edit-profile" until that screen is built.
PlaceholderPage {}
