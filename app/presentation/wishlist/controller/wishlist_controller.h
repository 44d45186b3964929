#pragma once

#include "velmora_app.h"

#include "routes/controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmora {

// Application-wide controller of the member's wishlist; found by type in the registry.
class VELMORA_APP_EXPORT WishlistController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")

public:
    using Controller::Controller;
};

} // namespace velmora
