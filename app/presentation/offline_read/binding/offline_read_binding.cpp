/*
 * Registers a factory for the offline reader's controller, wiring in the shared reader services,
 * the offline list's refresh and the stored member id.
 */
#include "presentation/offline_read/binding/offline_read_binding.h"

#include "presentation/offline_read/controller/offline_read_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/stored_text.h"
#include "shared/reader/reader_services_registry.h"
#include "shared/refresh/offline_list_refresh.h"

namespace velmora {

void OfflineReadBinding::dependencies() {
    // The route's arguments are read inside the factory, so they are the ones current when the
    // controller is built.
    std::function<std::unique_ptr<OfflineReadController>()> make = [] {
        return std::make_unique<OfflineReadController>(
            Navigator::global().arguments(), readerServicesFromRegistry(),
            &OfflineListRefresh::request, &storedMemberId);
    };
    Registry::global().lazyPut<OfflineReadController>(std::move(make));
}

} // namespace velmora
