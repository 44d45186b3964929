#pragma once

#include "routes/binding.h"

namespace velmora {

class ReadCollectionBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
