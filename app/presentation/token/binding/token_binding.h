#pragma once

#include "routes/binding.h"

namespace velmora {

// "/token": a fresh token controller for each visit.
class TokenBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
