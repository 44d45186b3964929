/*
 * Registers the search page's controller in the global registry through lazyPut, passing no
 * instance of its own.
 */
#pragma once

#include "presentation/search/controller/search_page_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class SearchBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<SearchPageController>(); }
};

} // namespace velmora
