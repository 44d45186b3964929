import QtQuick
import Velmora

// Stands in for the screen of "/offline" until that screen is built. Back returns to the
// start-up gate and runs its decision again on the one gate controller.
PlaceholderPage {
    backAction: function () {
        Navigator.offAllNamed("/splash")
        const gate = Registry.find("SplashController")
        if (gate)
            gate.muatUlang()
    }
}
