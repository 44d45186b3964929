#pragma once

#include "presentation/buku_saya/controller/buku_saya_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"
#include "shared/refresh/shelves_refresh.h"
#include "utils/detached_task.h"

namespace velmora {

class BukuSayaBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<BukuSayaController>(); }

    // The book page and the readers refresh the shelves quietly; a shelves screen not built yet
    // loads in full when it is, so nothing is made for the request.
    static void answerShelvesRefresh() {
        ShelvesRefresh::setHandler([] {
            Registry& registry = Registry::global();
            if (registry.isCreated<BukuSayaController>())
                startDetached(registry.find<BukuSayaController>().load(true),
                              "Shelves quiet reload");
        });
    }
};

} // namespace velmora
