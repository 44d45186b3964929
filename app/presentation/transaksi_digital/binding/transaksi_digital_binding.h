#pragma once

#include "routes/binding.h"

namespace velmora {

class TransaksiDigitalBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
