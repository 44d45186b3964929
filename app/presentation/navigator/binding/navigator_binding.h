#pragma once

#include "presentation/buku_saya/controller/buku_saya_controller.h"
#include "presentation/navigator/controller/navigator_controller.h"
#include "presentation/search/controller/search_page_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

// The shell's controllers, the "Buku Saya" tab's among them: made when a tab first needs one.
class NavigatorBinding final : public Binding {
public:
    void dependencies() override {
        Registry& registry = Registry::global();
        registry.lazyPut<NavigatorController>();
        registry.lazyPut<SearchPageController>();
        registry.lazyPut<BukuSayaController>();
    }
};

} // namespace velmora
