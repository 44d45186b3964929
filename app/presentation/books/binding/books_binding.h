#pragma once

#include "routes/binding.h"

namespace velmora {

class BooksBinding final : public Binding {
public:
    void dependencies() override {}
};

} // namespace velmora
