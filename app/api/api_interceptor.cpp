#include "api/api_interceptor.h"

#include "api/api_client.h"
#include "api/api_url.h"
#include "api/byte_stream.h"

#include "api/signal_awaiter.h"
#include <QDebug>

const QStringList APIInterceptor::signInRoutes = {
    QStringLiteral("/auth-library"), QStringLiteral("/auth-cari-kode"),
    QStringLiteral("/auth-user"), QStringLiteral("/auth-register"), QStringLiteral("/peminat")};

namespace {
const QString kRefreshPath = QStringLiteral("/auth/refresh");
}

// The renewal that is running; later 401s wait for it instead of starting their own.
class APIInterceptor::RefreshOp : public QObject {
    Q_OBJECT
public:
    bool done = false;
    RefreshOutcome outcome;
signals:
    void finished();
};

bool APIInterceptor::isRefreshing() const {
    return pendingRefresh && !pendingRefresh->done;
}

QCoro::Task<StoredTokens> APIInterceptor::readTokens() {
    // A keychain that cannot be read must not turn into an exception for the caller: the
    // request then goes without a bearer and the service decides.
    try {
        co_return co_await client.authHooks().readTokens();
    } catch (const std::exception& e) {
        qDebug() << "Stored tokens unreadable:" << e.what();
        co_return StoredTokens{};
    }
}

bool APIInterceptor::isApiOrigin(const RawRequest& request) const {
    const QUrl target = api_url::joinUrl(client.baseUrl(), request.path, {});
    return api_url::sameOrigin(target, QUrl(client.baseUrl()));
}

QCoro::Task<> APIInterceptor::onRequest(RawRequest& request) {
    const StoredTokens tokens = co_await readTokens();
    request.removeHeader("Authorization");
    // The bearer goes to the API's own origin only.
    if (tokens.access && !tokens.access->isEmpty() && isApiOrigin(request))
        request.setHeader("Authorization", "Bearer " + tokens.access->toUtf8());
}

QCoro::Task<RawReply> APIInterceptor::onError(RawRequest request, RawReply failure) {
    const int status = failure.answered ? failure.status : 0;
    if (status != 401)
        co_return failure;
    // A 401 from another origin is not about our token (it never got it).
    if (!isApiOrigin(request))
        co_return failure;
    co_return co_await _handleUnauthorized(std::move(request), std::move(failure));
}

QCoro::Task<RawReply> APIInterceptor::_handleUnauthorized(RawRequest request, RawReply failure) {
    const bool isRetry = request.extra.value(QStringLiteral("_retry")).toBool();
    const bool isRefresh = request.path == kRefreshPath;
    const StoredTokens tokens = co_await readTokens();
    const QString refreshToken = tokens.refresh.value_or(QString());
    if (isRefresh || isRetry || refreshToken.isEmpty()) {
        co_await _forceLogout();
        co_return failure;
    }
    // The 401's own body is not needed any more.
    if (failure.stream)
        failure.stream->abort();
    const RefreshOutcome outcome = co_await _refreshAccessTokenLocked();
    if (!outcome.ok) {
        co_await _forceLogout();
        co_return outcome.failure ? *outcome.failure : failure;
    }
    RawReply replay = co_await _retryRequest(std::move(request));
    if (!replay.isSuccess())
        co_await _forceLogout();
    co_return replay;
}

QCoro::Task<APIInterceptor::RefreshOutcome> APIInterceptor::_refreshAccessTokenLocked() {
    if (pendingRefresh && !pendingRefresh->done) {
        const std::shared_ptr<RefreshOp> running = pendingRefresh;
        co_await nextSignal(running.get(), &RefreshOp::finished);
        co_return running->outcome;
    }
    const auto op = std::make_shared<RefreshOp>();
    pendingRefresh = op;
    op->outcome = co_await _doRefresh();
    op->done = true;
    if (pendingRefresh == op)
        pendingRefresh.reset();
    emit op->finished();
    co_return op->outcome;
}

QCoro::Task<APIInterceptor::RefreshOutcome> APIInterceptor::_doRefresh() {
    const quint64 generation = client.authHooks().authGeneration();
    const StoredTokens tokens = co_await readTokens();
    RawRequest request;
    request.method = "POST";
    request.path = kRefreshPath;
    request.body = QByteArray::fromStdString(
        wire::Json{{"refreshToken", tokens.refresh.value_or(QString())}}.dump());
    request.contentType = "application/json";
    RawReply reply = co_await client.fetch(std::move(request));
    if (!reply.isSuccess())
        co_return RefreshOutcome{false, std::move(reply)};

    const wire::Json body = wire::parseOrDiscarded(reply.body.toStdString());
    const wire::Json* token = nullptr;
    if (body.is_object() && body.contains("result") && body["result"].is_object() &&
        body["result"].contains("token") && body["result"]["token"].is_object())
        token = &body["result"]["token"];
    if (!token)
        co_return RefreshOutcome{false, std::nullopt};

    const auto text = [token](const char* key) -> std::optional<QString> {
        const auto it = token->find(key);
        if (it == token->end() || !it->is_string())
            return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    bool stored = false;
    try {
        stored = co_await client.authHooks().writeTokens(generation, text("accessToken"),
                                                         text("refreshToken"));
    } catch (const std::exception& e) {
        qDebug() << "Renewed tokens not stored:" << e.what();
    }
    // Not stored (a sign-out began meanwhile, or the store failed): the renewal counts as failed.
    co_return RefreshOutcome{stored, std::nullopt};
}

QCoro::Task<RawReply> APIInterceptor::_retryRequest(RawRequest failed) {
    RawRequest replay = std::move(failed);
    replay.removeHeader("Authorization");
    replay.extra.insert(QStringLiteral("_retry"), true);
    // Cancel token and per-request time-out stay with the first attempt.
    replay.cancel.reset();
    replay.timeout.reset();
    co_return co_await client.fetch(std::move(replay));
}

QCoro::Task<> APIInterceptor::_forceLogout() {
    const ApiAuthHooks& hooks = client.authHooks();
    try {
        co_await hooks.clearAuthStorage();
    } catch (const std::exception& e) {
        qDebug() << "Sign-in state not cleared:" << e.what();
    }
    if (!signInRoutes.contains(hooks.currentRoute()))
        hooks.replaceStack(QStringLiteral("/auth-library"));
}

#include "api_interceptor.moc"
