/*
 * Builds the privacy and terms addresses from one web base, opens them in detached tasks, and
 * supplies the release date for display.
 */
#include "presentation/about_app/controller/about_app_links.h"

#include "routes/registry.h"
#include "session/release_info.h"
#include "utils/app_info.h"
#include "utils/detached_task.h"
#include "utils/launch_url.h"

namespace velmora {

QString AboutAppLinks::kebijakanPrivasi() {
    return AppInfo::webUrl() + QStringLiteral("/kebijakan-privasi");
}

QString AboutAppLinks::syaratDanKetentuan() {
    return AppInfo::webUrl() + QStringLiteral("/syarat-dan-ketentuan");
}

void AboutAppLinks::bukaKebijakanPrivasi() const {
    // A browser that cannot be opened leaves the screen as it is.
    startDetached(launchUrl(kebijakanPrivasi()), "Privacy page");
}

void AboutAppLinks::bukaSyaratDanKetentuan() const {
    startDetached(launchUrl(syaratDanKetentuan()), "Terms page");
}

QString AboutAppLinks::diupdateTanggal() const {
    Registry& registry = Registry::global();
    // Two cases give "-": no ReleaseInfo is registered, or its date is empty. The check comes
    // first so that find() is only asked for a registered type.
    if (!registry.isRegistered<ReleaseInfo>())
        return QStringLiteral("-");
    const QString date = registry.find<ReleaseInfo>().updatedAt();
    return date.isEmpty() ? QStringLiteral("-") : date;
}

} // namespace velmora
