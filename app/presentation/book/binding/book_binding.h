#pragma once

#include "routes/binding.h"

namespace velmora {

class BookBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
