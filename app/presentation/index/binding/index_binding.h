#pragma once

#include "presentation/index/controller/index_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

// The home tab's controller, which loads the library context (re-creatable).
class IndexBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<IndexController>(true); }
    // Makes the controller at once, owned by the route on top (the shell that hosts the home).
    static void makeNow() { Registry::global().find<IndexController>(); }
};

} // namespace velmora
