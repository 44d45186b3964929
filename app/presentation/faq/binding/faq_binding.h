#pragma once

#include "routes/binding.h"

namespace velmora {

class FAQBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
