#pragma once

#include "routes/binding.h"

namespace velmora {

class IndexBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
