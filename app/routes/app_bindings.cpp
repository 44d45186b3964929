#include "routes/app_bindings.h"

#include "platform/screen_guard.h"
#include "presentation/collection/controller/collection_controller.h"
#include "presentation/index/controller/index_controller.h"
#include "presentation/profile/controller/profile_controller.h"
#include "presentation/wishlist/controller/wishlist_controller.h"
#include "routes/registry.h"

namespace velmora {

void AppBindings::dependencies() {
    Registry& registry = Registry::global();
    registry.put(std::make_unique<ScreenGuard>());
    // Re-creatable: after their route is gone, the next lookup makes and starts a new one.
    registry.lazyPut<IndexController>(true);
    registry.lazyPut<WishlistController>(true);
    registry.lazyPut<CollectionController>(true);
    registry.lazyPut<ProfileController>(true);
}

} // namespace velmora
