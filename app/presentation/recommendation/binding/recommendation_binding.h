/*
 * Registers the recommendation controller so that it receives the route's argument when it is
 * built.
 */
#pragma once

#include "presentation/recommendation/controller/recommendation_controller.h"
#include "routes/binding.h"
#include "routes/navigator.h"
#include "routes/registry.h"

#include <functional>
#include <memory>

namespace velmora {

class RecommendationBinding final : public Binding {
public:
    void dependencies() override {
        const std::function<std::unique_ptr<RecommendationController>()> make = [] {
            // Reading the argument here, at the first lookup, hands over the list of the route
            // then open.
            return std::make_unique<RecommendationController>(Navigator::global().arguments());
        };
        Registry::global().lazyPut<RecommendationController>(make);
    }
};

} // namespace velmora
