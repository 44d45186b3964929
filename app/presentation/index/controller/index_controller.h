#pragma once

#include "velmora_app.h"

#include "routes/controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmora {

// Application-wide controller of the home tab and the active library; found by type in the
// registry.
class VELMORA_APP_EXPORT IndexController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")

public:
    using Controller::Controller;

    // The active library's name, empty while none is loaded (used by the help links).
    QString namaPerpustakaan() const { return {}; }
};

} // namespace velmora
