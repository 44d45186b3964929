import QtQuick
import Velmora

// Stands in for the screen of "/kategori-minat" until that screen is built.
PlaceholderPage {}
