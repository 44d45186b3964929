#pragma once

#include "presentation/navigator/controller/navigator_controller.h"
#include "presentation/search/controller/search_page_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

// The shell's controllers; the "Buku Saya" tab brings its own when it is built.
class NavigatorBinding final : public Binding {
public:
    void dependencies() override {
        Registry& registry = Registry::global();
        registry.lazyPut<NavigatorController>();
        registry.lazyPut<SearchPageController>();
    }
};

} // namespace velmora
