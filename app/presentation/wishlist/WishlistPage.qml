import QtQuick
import Velmora

// Stands in for the screen of "/wishlist" until that screen is built.
PlaceholderPage {}
