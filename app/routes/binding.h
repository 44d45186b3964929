#pragma once

#include "velmora_app.h"

namespace velmora {

// Puts in the registry what a route's page needs; runs each time its route is entered, before
// the page is built. One binding object per route entry, reused on every entry.
class VELMORA_APP_EXPORT Binding {
public:
    virtual ~Binding() = default;
    virtual void dependencies() = 0;
};

} // namespace velmora
