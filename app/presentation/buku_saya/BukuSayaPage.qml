import QtQuick
import Velmora

// Stands in for the screen of "/buku-saya" until that screen is built.
PlaceholderPage {}
