/*
 * Sets the tenant colour at once, checking registration before the lookup; the task ends without
 * suspending.
 */
#include "theme/app_theme.h"

#include "routes/registry.h"
#include "theme/theme_controller.h"

namespace velmora {

QCoro::Task<> AppTheme::changePerpusTheme() {
    Registry& registry = Registry::global();
    if (registry.isRegistered<ThemeController>())
        ThemeController::to().setTenantColor();
    co_return;
}

} // namespace velmora
