/*
 * Registers both sign-in controllers lazily, leaving the user form's one to its own binding so its
 * registration stays in one place.
 */
#include "presentation/auth_library/binding/auth_binding.h"

#include "presentation/auth_library/controller/auth_library_controller.h"
#include "presentation/auth_user/binding/auth_user_binding.h"
#include "routes/registry.h"

namespace velmora {

void AuthBinding::dependencies() {
    Registry& registry = Registry::global();
    registry.lazyPut<AuthLibraryController>();
    AuthUserBinding().dependencies();
}

} // namespace velmora
