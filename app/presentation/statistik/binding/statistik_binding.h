#pragma once

#include "routes/binding.h"

namespace velmora {

class StatistikBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
