import QtQuick
import Velmora

// Stands in for the screen of "/auth-cari-kode" until that screen is built.
PlaceholderPage {}
