import QtQuick
import Velmora

// Stands in for the screen of "/transaksi-fisik" until that screen is built.
PlaceholderPage {}
