#include "utils/launch_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace velmora {

QCoro::Task<bool> launchUrl(QString address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        co_return false;
    co_return QDesktopServices::openUrl(url);
}

} // namespace velmora
