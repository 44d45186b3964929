#pragma once

#include "routes/binding.h"

namespace velmora {

class AuthCariKodeBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
