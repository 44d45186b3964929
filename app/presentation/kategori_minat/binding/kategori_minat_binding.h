#pragma once

#include "routes/binding.h"

namespace velmora {

class KategoriMinatBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
