/*
 * Registers FAQController lazily with the global registry when the route's dependencies are set
 * up.
 */
#pragma once

#include "presentation/faq/controller/faq_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class FAQBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<FAQController>(); }
};

} // namespace velmora
