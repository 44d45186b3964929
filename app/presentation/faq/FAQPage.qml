import QtQuick
import Velmora

// Stands in for the screen of "/faq" until that screen is built.
PlaceholderPage {}
