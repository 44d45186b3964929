#include "presentation/offline_read/binding/offline_read_binding.h"

#include "presentation/offline/controller/offline_page_controller.h"
#include "presentation/offline_read/controller/offline_read_controller.h"
#include "presentation/read/binding/reader_services_registry.h"
#include "routes/navigator.h"
#include "routes/registry.h"

namespace velmora {

void OfflineReadBinding::dependencies() {
    std::function<std::unique_ptr<OfflineReadController>()> make = [] {
        Registry& registry = Registry::global();
        QPointer<OfflinePageController> list;
        if (registry.isRegistered<OfflinePageController>())
            list = &registry.find<OfflinePageController>();
        return std::make_unique<OfflineReadController>(Navigator::global().arguments(),
                                                       readerServicesFromRegistry(), list,
                                                       &OfflinePageController::storedMemberId);
    };
    Registry::global().lazyPut<OfflineReadController>(std::move(make));
}

} // namespace velmora
