import QtQuick
import Velmora

// Stands in for the screen of "/topup-detail" until that screen is built.
PlaceholderPage {}
