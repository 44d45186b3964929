#pragma once

#include "routes/binding.h"

namespace velmora {

// Makes the reader's controller when the screen of "/read" first looks it up.
class ReadBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
