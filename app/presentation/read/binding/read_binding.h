#pragma once

#include "routes/binding.h"

namespace velmora {

class ReadBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
