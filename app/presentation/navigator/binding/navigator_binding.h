#pragma once

#include "routes/binding.h"

namespace velmora {

class NavigatorBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
