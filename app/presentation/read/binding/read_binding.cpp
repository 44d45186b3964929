/*
 * Registers the reader's controller together with the recipe that builds it from the route.
 */
#include "presentation/read/binding/read_binding.h"

#include "presentation/read/controller/read_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "shared/reader/reader_services_registry.h"

namespace velmora {

void ReadBinding::dependencies() {
    // The arguments are read when this factory runs, not at registration, so the navigator must
    // still hold this route's arguments then.
    std::function<std::unique_ptr<ReadController>()> make = [] {
        return std::make_unique<ReadController>(ReaderRoute::from(Navigator::global().arguments()),
                                                readerServicesFromRegistry());
    };
    Registry::global().lazyPut<ReadController>(std::move(make));
}

} // namespace velmora
