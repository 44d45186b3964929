#pragma once

#include "routes/binding.h"

namespace velmora {

class CategoryBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
