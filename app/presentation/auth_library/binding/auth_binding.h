#pragma once

#include "routes/binding.h"

namespace velmora {

// Shared by "/auth-library", "/auth-user" and "/auth-register": both sign-in controllers are made
// at their first lookup; a page opened over another finds the ones already registered.
class AuthBinding : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
