/*
 * Puts TransaksiDigitalController into the global registry for lazy creation, so running the
 * binding starts no history request itself.
 */
#include "presentation/transaksi_digital/binding/transaksi_digital_binding.h"

#include "presentation/transaksi_digital/controller/transaksi_digital_controller.h"
#include "routes/registry.h"

namespace velmora {

void TransaksiDigitalBinding::dependencies() {
    Registry::global().lazyPut<TransaksiDigitalController>();
}

} // namespace velmora
