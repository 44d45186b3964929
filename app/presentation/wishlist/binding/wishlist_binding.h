#pragma once

#include "routes/binding.h"
#include "routes/registry.h"
#include "shared/wishlist/wishlist_controller.h"

namespace velmora {

// The wishlist screen uses the application-wide controller; registering it again changes
// nothing while the start-up bindings' registration stands.
class WishlistBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<WishlistController>(true); }
};

} // namespace velmora
