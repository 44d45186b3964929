#pragma once

#include "routes/controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmora {

// Application-wide controller of the home tab and the active library; found by type in the registry.
class IndexController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")

public:
    using Controller::Controller;
};

} // namespace velmora
