#pragma once

#include "presentation/buku_saya/binding/buku_saya_binding.h"
#include "presentation/index/binding/index_binding.h"
#include "presentation/navigator/controller/navigator_controller.h"
#include "presentation/profile/binding/profile_binding.h"
#include "presentation/search/binding/search_binding.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

// The shell's controller and its tabs' controllers: made when a tab first needs one.
class NavigatorBinding final : public Binding {
public:
    void dependencies() override {
        Registry::global().lazyPut<NavigatorController>();
        IndexBinding().dependencies();
        // The home's controller is made with the shell: it starts loading the library context
        // before the first tab is built.
        IndexBinding::makeNow();
        SearchBinding().dependencies();
        BukuSayaBinding().dependencies();
        ProfileBinding().dependencies();
    }
};

} // namespace velmora
