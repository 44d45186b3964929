#pragma once

#include "routes/binding.h"

namespace velmora {

class OfflineReadBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
