#pragma once

#include "routes/binding.h"

namespace velmora {

// "/transaksi-digital": a fresh history controller for each visit.
class TransaksiDigitalBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
