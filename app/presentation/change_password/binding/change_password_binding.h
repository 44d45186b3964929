#pragma once

#include "routes/binding.h"

namespace velmora {

class ChangePasswordBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
