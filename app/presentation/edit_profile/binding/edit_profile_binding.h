/*
 * Registers EditProfileController lazily with the global registry when the route's dependencies
 * are set up.
 */
#pragma once

#include "presentation/edit_profile/controller/edit_profile_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class EditProfileBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<EditProfileController>(); }
};

} // namespace velmora
