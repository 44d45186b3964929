#pragma once

#include "presentation/index/controller/index_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

// Registers the library context when the start-up bindings have not (it is re-creatable).
class IndexBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<IndexController>(true); }
};

} // namespace velmora
