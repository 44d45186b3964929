#pragma once

#include "presentation/buku_saya/controller/buku_saya_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class BukuSayaBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<BukuSayaController>(); }
};

} // namespace velmora
