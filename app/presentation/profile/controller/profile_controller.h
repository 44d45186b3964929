#pragma once

#include "routes/controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmora {

// Application-wide controller of the signed-in member's profile and token balance; found by type in the registry.
class ProfileController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")

public:
    using Controller::Controller;
};

} // namespace velmora
