/*
 * Registers the category controller with a factory that hands it the route's arguments.
 */
#pragma once

#include "presentation/category/controller/category_controller.h"
#include "routes/binding.h"
#include "routes/navigator.h"
#include "routes/registry.h"

#include <functional>
#include <memory>

namespace velmora {

class CategoryBinding final : public Binding {
public:
    void dependencies() override {
        // The arguments are read inside the factory, when the controller is built, not at
        // registration.
        const std::function<std::unique_ptr<CategoryController>()> make = [] {
            return std::make_unique<CategoryController>(Navigator::global().arguments());
        };
        Registry::global().lazyPut<CategoryController>(make);
    }
};

} // namespace velmora
