#pragma once

#include "routes/binding.h"

namespace velmora {

// "/book": the detail's controller, made with the route's catalogue item when the page asks.
class BookBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
