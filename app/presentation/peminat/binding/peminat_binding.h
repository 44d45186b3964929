/*
 * Registers the interest form's controller lazily, so it is built only when it is first looked up.
 */
#pragma once

#include "presentation/peminat/controller/peminat_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class PeminatBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<PeminatController>(); }
};

} // namespace velmora
