#pragma once

#include "routes/binding.h"

namespace velmora {

class OfflineBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
