#include "presentation/book/binding/book_binding.h"

#include "presentation/book/controller/book_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"

namespace velmora {

void BookBinding::dependencies() {
    Registry::global().lazyPut<BookController>([] {
        return std::make_unique<BookController>(
            BookController::itemFrom(Navigator::global().arguments()));
    });
}

} // namespace velmora
