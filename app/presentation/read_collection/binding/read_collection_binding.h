#pragma once

#include "routes/binding.h"

namespace velmora {

// Makes the collection reader's controller when the screen of "/read-collection" first looks
// it up.
class ReadCollectionBinding final : public Binding {
public:
    void dependencies() override;
};

} // namespace velmora
