#include "presentation/about_app/controller/about_app_links.h"

#include "presentation/splash/controller/splash_controller.h"
#include "routes/registry.h"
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
    if (!registry.isCreated<SplashController>())
        return QStringLiteral("-");
    const QString date = registry.find<SplashController>().lastUpdatedAt();
    return date.isEmpty() ? QStringLiteral("-") : date;
}

} // namespace velmora
