/*
 * Registers a factory for the book page's controller rather than an instance.
 */
#include "presentation/book/binding/book_binding.h"

#include "presentation/book/controller/book_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"

namespace velmora {

void BookBinding::dependencies() {
    // Route arguments are read when this runs, not at registration.
    const std::function<std::unique_ptr<BookController>()> make = [] {
        return std::make_unique<BookController>(
            BookController::itemFrom(Navigator::global().arguments()));
    };
    Registry::global().lazyPut<BookController>(make);
}

} // namespace velmora
