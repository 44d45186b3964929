/*
 * Registers the books page's controller with the global registry through lazyPut.
 */
#pragma once

#include "presentation/books/controller/books_controller.h"
#include "routes/binding.h"
#include "routes/registry.h"

namespace velmora {

class BooksBinding final : public Binding {
public:
    void dependencies() override { Registry::global().lazyPut<BooksController>(); }
};

} // namespace velmora
