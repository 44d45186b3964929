/*
 * Registers the statistics controller in the global registry through lazyPut, supplying no
 * instance.
 */
#include "presentation/statistik/binding/statistik_binding.h"

#include "presentation/statistik/controller/statistik_controller.h"
#include "routes/registry.h"

namespace velmora {

void StatistikBinding::dependencies() {
    Registry::global().lazyPut<StatistikController>();
}

} // namespace velmora
