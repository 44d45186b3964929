/*
 * Registers the purchase controller's type when the route is set up, as a lazy entry in the
 * registry.
 */
#include "presentation/buy_token/binding/buy_token_binding.h"

#include "presentation/buy_token/controller/buy_token_controller.h"
#include "routes/registry.h"

namespace velmora {

void BuyTokenBinding::dependencies() {
    Registry::global().lazyPut<BuyTokenController>();
}

} // namespace velmora
