/*
 * Registers the interests screen's controller with the global registry, which builds it when it is
 * first looked up.
 */
#pragma once

#include "presentation/kategori_minat/controller/kategori_minat_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class KategoriMinatBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<KategoriMinatController>(); }
};

} // namespace velmora
