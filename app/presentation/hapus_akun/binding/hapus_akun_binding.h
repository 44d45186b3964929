/*
 * Registers HapusAkunController lazily with the global registry when the route's dependencies are
 * set up.
 */
#pragma once

#include "presentation/hapus_akun/controller/hapus_akun_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class HapusAkunBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<HapusAkunController>(); }
};

} // namespace velmora
