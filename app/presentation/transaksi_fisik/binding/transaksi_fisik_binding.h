#pragma once

#include "routes/binding.h"

namespace velmora {

// "/transaksi-fisik": a fresh loan-history controller for each visit.
class TransaksiFisikBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
