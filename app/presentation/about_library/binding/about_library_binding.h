/*
 * Registers the controller of the about-library page lazily, so it is built at its first lookup.
 */
#pragma once

#include "presentation/about_library/controller/about_library_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class AboutLibraryBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<AboutLibraryController>(); }
};

} // namespace velmora
