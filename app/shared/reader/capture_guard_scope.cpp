/*
 * Turns the registered screen guard on when the component completes and off again on destruction,
 * and does nothing where no guard is registered.
 */
#include "shared/reader/capture_guard_scope.h"

#include "platform/screen_guard.h"
#include "routes/registry.h"
#include "utils/detached_task.h"

namespace velmora {

CaptureGuardScope::CaptureGuardScope(QObject* parent) : QObject(parent) {}

void CaptureGuardScope::componentComplete() {
    Registry& registry = Registry::global();
    if (!registry.isRegistered<ScreenGuard>())
        return;
    m_enabled = true;
    startDetached(registry.find<ScreenGuard>().enable(), "Capture guard on");
}

CaptureGuardScope::~CaptureGuardScope() {
    Registry& registry = Registry::global();
    // Only a scope that switched the guard on switches it off; registration is checked again
    // because it may have ended since.
    if (m_enabled && registry.isRegistered<ScreenGuard>())
        startDetached(registry.find<ScreenGuard>().disable(), "Capture guard off");
}

} // namespace velmora
