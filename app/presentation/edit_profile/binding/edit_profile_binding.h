#pragma once

#include "routes/binding.h"

namespace velmora {

class EditProfileBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
