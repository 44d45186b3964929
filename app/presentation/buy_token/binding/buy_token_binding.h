#pragma once

#include "routes/binding.h"

namespace velmora {

class BuyTokenBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
