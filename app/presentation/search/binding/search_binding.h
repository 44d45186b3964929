#pragma once

#include "routes/binding.h"

namespace velmora {

class SearchBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
