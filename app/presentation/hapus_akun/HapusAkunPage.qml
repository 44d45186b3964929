import QtQuick
import Velmora

// Stands in for the screen of "/hapus-akun" until that screen is built.
PlaceholderPage {}
