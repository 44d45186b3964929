/*
 * Puts TokenController into the global registry for lazy creation, without building one here.
 */
#include "presentation/token/binding/token_binding.h"

#include "presentation/token/controller/token_controller.h"
#include "routes/registry.h"

namespace velmora {

void TokenBinding::dependencies() {
    Registry::global().lazyPut<TokenController>();
}

} // namespace velmora
