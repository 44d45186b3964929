#pragma once

#include "routes/binding.h"

namespace velmora {

class BukuSayaBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
