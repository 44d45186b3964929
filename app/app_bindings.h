#pragma once

#include "velmora_app.h"

#include "routes/binding.h"

namespace velmora {

// Puts the shared services and the application-wide controllers in place, once, before the
// first screen is built.
class VELMORA_APP_EXPORT AppBindings final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
