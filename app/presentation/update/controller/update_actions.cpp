/*
 * Handles the two choices of the update screen: one opens the download page, the other reads the
 * stored sign-in flag and then picks the next route. Both run as detached tasks, so the button
 * calls return without waiting.
 */
#include "presentation/update/controller/update_actions.h"

#include "routes/navigator.h"
#include "services/shared_preferences_manager.h"
#include "utils/app_info.h"
#include "utils/detached_task.h"
#include "utils/launch_url.h"

namespace velmora {

namespace {

QCoro::Task<> lanjutkan() {
    const auto isLogin =
        co_await SharedPreferencesManager::readPref<bool>(QStringLiteral("isLogin"));
    Navigator::global().offAllNamed(isLogin.value_or(false) ? QStringLiteral("/")
                                                            : QStringLiteral("/auth-library"));
}

} // namespace

void UpdateActions::perbaruiSekarang() {
    startDetached(launchUrl(AppInfo::webUrl() + QStringLiteral("/unduh")), "Download page");
}

void UpdateActions::perbaruiNanti() {
    startDetached(lanjutkan(), "Update later");
}

} // namespace velmora
