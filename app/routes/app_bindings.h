#pragma once

#include "routes/binding.h"

namespace velmora {

// Puts the shared services and the application-wide controllers in place, once, before the
// first screen is built.
class AppBindings final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
