/*
 * Puts a ready-made start-up controller into the global registry unless one is there, so re-entry
 * keeps its state.
 */
#include "presentation/splash/binding/splash_binding.h"

#include "presentation/splash/controller/splash_controller.h"
#include "routes/registry.h"

namespace velmora {

void SplashBinding::dependencies() {
    Registry& registry = Registry::global();
    if (!registry.isRegistered<SplashController>())
        registry.put(std::make_unique<SplashController>());
}

} // namespace velmora
