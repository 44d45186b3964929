import QtQuick
import Velmora

// Stands in for the screen of "/peminat" until that screen is built.
PlaceholderPage {}
