/*
 * Registers the controller of the university search, which is built when it is first looked up.
 */
#include "presentation/auth_cari_kode/binding/auth_cari_kode_binding.h"

#include "presentation/auth_cari_kode/controller/auth_cari_kode_controller.h"
#include "routes/registry.h"

namespace velmora {

void AuthCariKodeBinding::dependencies() {
    Registry::global().lazyPut<AuthCariKodeController>();
}

} // namespace velmora
