#pragma once

#include "routes/binding.h"

namespace velmora {

class AuthBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
