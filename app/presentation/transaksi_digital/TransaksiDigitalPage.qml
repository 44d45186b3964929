import QtQuick
import Velmora

// Stands in for the screen of "/transaksi-digital" until that screen is built.
PlaceholderPage {}
