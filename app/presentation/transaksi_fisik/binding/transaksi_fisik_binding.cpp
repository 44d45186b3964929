/*
 * Puts TransaksiFisikController into the global registry for lazy creation, leaving construction
 * to a later lookup.
 */
#include "presentation/transaksi_fisik/binding/transaksi_fisik_binding.h"

#include "presentation/transaksi_fisik/controller/transaksi_fisik_controller.h"
#include "routes/registry.h"

namespace velmora {

void TransaksiFisikBinding::dependencies() {
    Registry::global().lazyPut<TransaksiFisikController>();
}

} // namespace velmora
