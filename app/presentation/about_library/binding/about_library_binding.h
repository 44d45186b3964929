#pragma once

#include "routes/binding.h"

namespace velmora {

class AboutLibraryBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
