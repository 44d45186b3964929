#pragma once

#include "routes/binding.h"

namespace velmora {

class TransaksiFisikBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
