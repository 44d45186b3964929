/*
 * Registers the collection reader's controller with a factory that combines the route's arguments
 * and the shared reader services.
 */
#include "presentation/read_collection/binding/read_collection_binding.h"

#include "presentation/read_collection/controller/read_collection_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "shared/reader/reader_services_registry.h"

namespace velmora {

void ReadCollectionBinding::dependencies() {
    // Runs at the first lookup, so the arguments belong to whichever route is current at that
    // moment.
    std::function<std::unique_ptr<ReadCollectionController>()> make = [] {
        return std::make_unique<ReadCollectionController>(
            ReaderRoute::from(Navigator::global().arguments()), readerServicesFromRegistry());
    };
    Registry::global().lazyPut<ReadCollectionController>(std::move(make));
}

} // namespace velmora
