#pragma once

#include "presentation/profile/controller/profile_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

// The profile tab's controller; the shell registers it with its other tabs.
class ProfileBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<ProfileController>(true); }
};

} // namespace velmora
