/*
 * Gives the registry the offline library controller's type; dependencies() itself constructs
 * nothing.
 */
#include "presentation/offline/binding/offline_binding.h"

#include "presentation/offline/controller/offline_page_controller.h"
#include "routes/registry.h"

namespace velmora {

void OfflineBinding::dependencies() {
    Registry::global().lazyPut<OfflinePageController>();
}

} // namespace velmora
