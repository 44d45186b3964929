/*
 * Fetches one public web address with a plain GET through the client's network manager and returns
 * the body of a successful answer, or nothing.
 */
#include "presentation/about_library/controller/public_document.h"

#include "api/api_client.h"
#include "api/capped_network_access.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace velmora {

QCoro::Task<std::optional<QByteArray>> ambilDokumenPublik(QString address,
                                                          std::chrono::milliseconds timeout) {
    const QUrl url(address);
    // A relative address or another scheme, such as file:, is turned away before a request is
    // made.
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        co_return std::nullopt;
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    request.setAttribute(CappedNetworkAccess::kCollected, true);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // Released through the event loop, since a reply must not be deleted while its own signals are
    // being delivered.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        apiClient().networkAccessManager()->get(request),
        [](QNetworkReply* r) { r->deleteLater(); });
    co_await qCoro(reply.get()).waitForFinished();
    // Without an HTTP answer the attribute reads as 0, which fails the range.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        co_return std::nullopt;
    co_return CappedNetworkAccess::takeBody(reply.get());
}

} // namespace velmora
