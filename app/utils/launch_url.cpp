#include "utils/launch_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace velmora {

bool isWebAddress(const QUrl& url) {
    // QUrl keeps schemes in lower case, so "HTTPS:" arrives here as "https".
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QCoro::Task<bool> launchUrl(QString address) {
    // Addresses come from the service too: only web pages open, never a file, a script or
    // another program's scheme.
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url))
        co_return false;
    co_return QDesktopServices::openUrl(url);
}

} // namespace velmora
