#include "api/api_interceptor.h"

#include "api/api_client.h"
#include "api/api_url.h"
#include "api/byte_stream.h"

#include "utils/signal_awaiter.h"
#include <QDebug>

namespace {
const QString kRefreshPath = QStringLiteral("/auth/refresh");
// Per-request values the interceptor keeps with a request (never sent).
const QString kRetry = QStringLiteral("_retry");
const QString kBearer = QStringLiteral("_bearer");         // the access token it carried
const QString kGeneration = QStringLiteral("_generation"); // the session it was sent in

bool abandoned(const std::optional<CancelToken>& cancel) {
    return cancel && cancel->isCancelled();
}
} // namespace

// The renewal that is running; later 401s wait for it instead of starting their own.
class APIInterceptor::RefreshOp : public QObject {
    Q_OBJECT
public:
    bool done = false;
    RefreshOutcome outcome;
Q_SIGNALS:
    void finished();
};

bool APIInterceptor::isRefreshing() const {
    return pendingRefresh && !pendingRefresh->done;
}

QCoro::Task<std::optional<StoredTokens>> APIInterceptor::readTokens() {
    // A keychain that cannot be read must not turn into an exception for the caller, nor read
    // as a signed-out member: nullopt, and the caller decides.
    const ApiAuthHooks& hooks = client.authHooks();
    if (!hooks.readTokens)
        co_return StoredTokens{};
    try {
        co_return co_await hooks.readTokens();
    } catch (const std::exception& e) {
        qDebug() << "Stored tokens unreadable:" << e.what();
        co_return std::nullopt;
    }
}

bool APIInterceptor::isApiOrigin(const RawRequest& request) const {
    const QUrl target = api_url::joinUrl(client.baseUrl(), request.path, {});
    return api_url::sameOrigin(target, QUrl(client.baseUrl()));
}

QCoro::Task<std::optional<RawReply>> APIInterceptor::onRequest(RawRequest& request) {
    const ApiAuthHooks& hooks = client.authHooks();
    const quint64 generation = hooks.authGeneration ? hooks.authGeneration() : 0;
    request.extra.insert(kGeneration, generation);
    const std::optional<StoredTokens> tokens = co_await readTokens();
    request.removeHeader("Authorization");
    request.extra.remove(kBearer);
    const QString access = tokens ? tokens->access.value_or(QString()) : QString();
    if (access.isEmpty() && !request.publicCall && hooks.readTokens) {
        // The service would only refuse it, and a screen still asking after its session ended
        // must not reach the service as an anonymous caller.
        if (!tokens) {
            qDebug() << "Request not sent: the stored sign-in cannot be read now";
            co_return RawReply{};
        }
        qDebug() << "Request not sent: no member is signed in";
        co_await forceLogout(generation);
        co_return notSignedIn();
    }
    // The bearer goes to the API's own origin only.
    if (!access.isEmpty() && isApiOrigin(request)) {
        request.setHeader("Authorization", "Bearer " + access.toUtf8());
        request.extra.insert(kBearer, access);
    }
    co_return std::nullopt;
}

RawReply APIInterceptor::notSignedIn() {
    RawReply reply;
    reply.answered = true;
    reply.status = 401;
    reply.contentType = "application/json";
    reply.body = R"({"message":"Unauthorized"})";
    return reply;
}

QCoro::Task<RawReply> APIInterceptor::onError(RawRequest request, RawReply failure) {
    const int status = failure.answered ? failure.status : 0;
    if (status != 401)
        co_return failure;
    // A 401 from another origin is not about our token (it never got it).
    if (!isApiOrigin(request))
        co_return failure;
    co_return co_await handleUnauthorized(std::move(request), std::move(failure));
}

QCoro::Task<RawReply> APIInterceptor::handleUnauthorized(RawRequest request, RawReply failure) {
    const bool isRetry = request.extra.value(kRetry).toBool();
    // The renewal's own 401 is a refused renewal; its caller ends the session.
    if (request.path == kRefreshPath)
        co_return failure;
    const quint64 generation = request.extra.value(kGeneration).toULongLong();
    const std::optional<CancelToken> cancel = request.cancel;
    const std::optional<StoredTokens> stored = co_await readTokens();
    if (!stored) // nothing known of the sign-in now: not a reason to end it
        co_return failure;
    const StoredTokens& tokens = *stored;
    const QString refreshToken = tokens.refresh.value_or(QString());
    if (isRetry || refreshToken.isEmpty()) {
        co_await forceLogout(generation);
        co_return failure;
    }
    // A caller that gave up (a time limit) starts nothing more.
    if (abandoned(cancel))
        co_return RawReply{};
    // Sent in a session that has ended since: never replayed under the next one's token.
    const ApiAuthHooks& hooks = client.authHooks();
    if (hooks.authGeneration && hooks.authGeneration() != generation)
        co_return failure;
    // The 401's own body is not needed any more.
    if (failure.stream)
        failure.stream->abort();

    // Sent with a token that has been replaced since: the renewal already happened.
    const QString carried = request.extra.value(kBearer).toString();
    const QString current = tokens.access.value_or(QString());
    const bool alreadyRenewed = !current.isEmpty() && carried != current;
    if (!alreadyRenewed) {
        const RefreshOutcome outcome = co_await refreshAccessTokenLocked();
        if (abandoned(cancel))
            co_return RawReply{};
        if (outcome.kind == RefreshOutcome::Superseded)
            co_return failure; // the session changed meanwhile; it is not this call's to end
        if (outcome.kind == RefreshOutcome::Failed) {
            co_await forceLogout(generation);
            co_return outcome.failure ? *outcome.failure : failure;
        }
    }
    // A 401 on the replay ends the session (in the replay's own onError); any other answer,
    // a failure included, is the call's own answer.
    RawReply replay = co_await retryRequest(std::move(request));
    if (abandoned(cancel))
        co_return RawReply{};
    co_return replay;
}

QCoro::Task<APIInterceptor::RefreshOutcome> APIInterceptor::refreshAccessTokenLocked() {
    if (pendingRefresh && !pendingRefresh->done) {
        const std::shared_ptr<RefreshOp> running = pendingRefresh;
        co_await nextSignal(running.get(), &RefreshOp::finished);
        RefreshOutcome shared = running->outcome; // a copy: every waiter gets the whole answer
        co_return shared;
    }
    const auto op = std::make_shared<RefreshOp>();
    pendingRefresh = op;
    try {
        op->outcome = co_await doRefresh();
    } catch (const std::exception& e) {
        qDebug() << "Token renewal failed:" << e.what();
        op->outcome = RefreshOutcome{};
    } catch (...) {
        qDebug() << "Token renewal failed";
        op->outcome = RefreshOutcome{};
    }
    op->done = true;
    if (pendingRefresh == op)
        pendingRefresh.reset();
    Q_EMIT op->finished();
    RefreshOutcome own = op->outcome;
    co_return own;
}

QCoro::Task<RawReply> APIInterceptor::sendRenewal(QString refreshToken) {
    RawRequest request;
    request.method = "POST";
    request.path = kRefreshPath;
    request.publicCall = true; // carries the expired bearer, if any
    request.body = QByteArray::fromStdString(wire::Json{{"refreshToken", refreshToken}}.dump());
    request.contentType = "application/json";
    co_return co_await client.fetch(std::move(request));
}

QCoro::Task<std::optional<QString>> APIInterceptor::newerStoredRefresh(QString sent) {
    const ApiAuthHooks& hooks = client.authHooks();
    if (!hooks.reloadTokens)
        co_return std::nullopt;
    try {
        const StoredTokens stored = co_await hooks.reloadTokens();
        const QString refresh = stored.refresh.value_or(QString());
        if (!refresh.isEmpty() && refresh != sent)
            co_return refresh;
    } catch (const std::exception& e) {
        qDebug() << "Stored tokens not read again:" << e.what();
    }
    co_return std::nullopt;
}

QCoro::Task<APIInterceptor::RefreshOutcome> APIInterceptor::doRefresh() {
    const auto generationNow = [this] {
        const ApiAuthHooks& hooks = client.authHooks();
        return hooks.authGeneration ? hooks.authGeneration() : quint64(0);
    };
    const quint64 generation = generationNow();
    const std::optional<StoredTokens> tokens = co_await readTokens();
    if (!tokens) // the refresh token cannot be read now; the session stays as it is
        co_return RefreshOutcome{RefreshOutcome::Superseded, std::nullopt};
    const QString sent = tokens->refresh.value_or(QString());
    RawReply reply = co_await sendRenewal(sent);
    if (generation != generationNow())
        co_return RefreshOutcome{RefreshOutcome::Superseded, std::nullopt};
    if (reply.answered && !reply.isSuccess()) {
        // Another copy of the app on the same data may have renewed first and spent the token
        // this one sent; the pair it stored is the session's now. One more try with it.
        if (const std::optional<QString> newer = co_await newerStoredRefresh(sent)) {
            if (generation != generationNow())
                co_return RefreshOutcome{RefreshOutcome::Superseded, std::nullopt};
            reply = co_await sendRenewal(*newer);
            if (generation != generationNow())
                co_return RefreshOutcome{RefreshOutcome::Superseded, std::nullopt};
        }
    }
    if (!reply.isSuccess())
        co_return RefreshOutcome{RefreshOutcome::Failed, std::move(reply)};

    const wire::Json body = wire::parseOrDiscarded(reply.body.toStdString());
    const wire::Json* token = nullptr;
    if (body.is_object() && body.contains("result") && body["result"].is_object() &&
        body["result"].contains("token") && body["result"]["token"].is_object())
        token = &body["result"]["token"];
    if (!token)
        co_return RefreshOutcome{RefreshOutcome::Failed, std::nullopt};

    const auto text = [token](const char* key) -> std::optional<QString> {
        const auto it = token->find(key);
        if (it == token->end() || !it->is_string())
            return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    const std::optional<QString> access = text("accessToken");
    const std::optional<QString> refresh = text("refreshToken");
    if (!client.authHooks().writeTokens)
        co_return RefreshOutcome{RefreshOutcome::Failed, std::nullopt};
    TokenWrite written = TokenWrite::Superseded;
    try {
        written = co_await client.authHooks().writeTokens(generation, access, refresh);
    } catch (const std::exception& e) {
        qDebug() << "Renewed tokens not stored:" << e.what();
        co_return RefreshOutcome{RefreshOutcome::Failed, std::nullopt};
    }
    if (written == TokenWrite::Superseded)
        co_return RefreshOutcome{RefreshOutcome::Superseded, std::nullopt};
    co_return RefreshOutcome{RefreshOutcome::Renewed, std::nullopt};
}

QCoro::Task<RawReply> APIInterceptor::retryRequest(RawRequest failed) {
    RawRequest replay = std::move(failed);
    replay.removeHeader("Authorization");
    replay.extra.insert(kRetry, true);
    // Cancel token and per-request time-out stay with the first attempt.
    replay.cancel.reset();
    replay.timeout.reset();
    co_return co_await client.fetch(std::move(replay));
}

QCoro::Task<> APIInterceptor::forceLogout(quint64 generation) {
    const ApiAuthHooks& hooks = client.authHooks();
    // Signed out (or in again) since the request went out: the session it belonged to is over.
    if (hooks.authGeneration && hooks.authGeneration() != generation)
        co_return;
    try {
        if (hooks.clearAuthStorage)
            co_await hooks.clearAuthStorage();
    } catch (const std::exception& e) {
        qDebug() << "Sign-in state not cleared:" << e.what();
    }
    if (hooks.sessionExpired)
        hooks.sessionExpired();
}

#include "api_interceptor.moc"
