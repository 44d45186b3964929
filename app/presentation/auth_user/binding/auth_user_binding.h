#pragma once

#include "presentation/auth_user/controller/auth_user_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

// The sign-in, recovery and registration forms' controller, made at its first lookup.
class AuthUserBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<AuthUserController>(); }
};

} // namespace velmora
