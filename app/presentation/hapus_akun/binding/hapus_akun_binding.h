#pragma once

#include "routes/binding.h"

namespace velmora {

class HapusAkunBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
