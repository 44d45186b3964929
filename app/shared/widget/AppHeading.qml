import QtQuick
import Velmora

// A title over a part of a screen (a shelf, a section, a sheet's question): a screen reader's
// heading, so a member can jump from one to the next.
AppText {
    font.weight: Font.Bold
    Accessible.role: Accessible.Heading
}
