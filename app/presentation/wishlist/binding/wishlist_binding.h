#pragma once

#include "routes/binding.h"

namespace velmora {

class WishlistBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
