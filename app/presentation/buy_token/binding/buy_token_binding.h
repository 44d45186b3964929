#pragma once

#include "routes/binding.h"

namespace velmora {

// "/buy-token": the purchase controller, which the payment screen over it shares.
class BuyTokenBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
