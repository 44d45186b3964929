/*
 * Registers the password change controller lazily for its route, with no factory because it needs
 * no arguments.
 */
#pragma once

#include "presentation/change_password/controller/change_password_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class ChangePasswordBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<ChangePasswordController>(); }
};

} // namespace velmora
