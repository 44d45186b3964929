#pragma once

#include "routes/binding.h"

namespace velmora {

// Makes the offline library's controller when "/offline" first looks it up.
class OfflineBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
