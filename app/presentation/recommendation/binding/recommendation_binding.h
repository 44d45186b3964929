#pragma once

#include "routes/binding.h"

namespace velmora {

class RecommendationBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
