#pragma once

#include "routes/binding.h"

namespace velmora {

class PeminatBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
