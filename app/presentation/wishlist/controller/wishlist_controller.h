#pragma once

#include "routes/controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmora {

// Application-wide controller of the member's wishlist; found by type in the registry.
class WishlistController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")

public:
    using Controller::Controller;
};

} // namespace velmora
