#pragma once

#include "routes/binding.h"

namespace velmora {

// Makes the offline reader's controller when "/offline-read" first looks it up.
class OfflineReadBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
