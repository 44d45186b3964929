#pragma once

#include "routes/binding.h"

namespace velmora {

class SplashBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
