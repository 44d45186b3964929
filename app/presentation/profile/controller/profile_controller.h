#pragma once

#include "velmora_app.h"

#include "routes/controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmora {

// Application-wide controller of the signed-in member's profile and token balance; found by type in
// the registry.
class VELMORA_APP_EXPORT ProfileController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")

public:
    using Controller::Controller;

    // The loaded profile's name, empty while no profile is loaded (used by the help links).
    QString namaProfil() const { return {}; }
};

} // namespace velmora
