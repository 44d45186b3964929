#pragma once

#include "routes/binding.h"

namespace velmora {

class TokenBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
