#pragma once

#include "routes/binding.h"

namespace velmora {

// "/statistik": a fresh statistics controller for each visit.
class StatistikBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
