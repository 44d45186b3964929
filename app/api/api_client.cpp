/*
 * Carries an API call over HTTP: makeRequest picks body and content type, fetch lets the
 * interceptor add the bearer, sendOnce sends and follows redirects, and a failure goes back to the
 * interceptor, which on a 401 may renew the token and call fetch again. Plain calls get the body
 * collected whole; openStream and download get a ByteStream once the headers are in. Replies are
 * tested in a fixed order, answered, bodyOverLimit, then isSuccess(), since an over-long answer
 * can carry status 200 without a body.
 */
#include "api/api_client.h"

#include "api/api_url.h"
#include "api/capped_network_access.h"
#include "api/one_shot_body.h"
#include "api/reply_watch.h"
#include "utils/app_info.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace {

constexpr auto kDefaultTimeout = std::chrono::seconds(30);
constexpr int kMaxRedirects = 5;

QString withoutTrailingSlash(QString url) {
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

// fsync of an open file, or of a folder by its path (so a rename in it is on the disk too).
bool durableSync(int fd) {
    int rc;
    do {
        // A signal can interrupt fsync before it is done; EINTR means try again, not that the disk
        // failed.
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool durableSync(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = durableSync(fd);
    ::close(fd);
    return ok;
}

// Other 3xx codes, such as 304, are no redirect here and go back to the caller as the answer.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The flag matters: with status 200 and an empty body alone, envelopeResult would read the answer
// as an empty result.
RawReply droppedOverLimit(int status) {
    qDebug().noquote() << "Answer dropped: its body passes" << APIClient::kMaxAnswerBytes
                       << "bytes";
    RawReply dropped;
    dropped.answered = true;
    dropped.bodyOverLimit = true;
    dropped.status = status;
    return dropped;
}

} // namespace

APIClient::APIClient(QObject* parent)
    : QObject(parent), m_nam(new CappedNetworkAccess(kMaxAnswerBytes, this)),
      m_baseUrl(withoutTrailingSlash(velmora::AppInfo::apiBaseUrl())),
      m_connectTimeout(kDefaultTimeout), m_receiveTimeout(kDefaultTimeout), m_interceptor(*this) {
    // Redirects are followed by the client itself, so the bearer never leaves the API origin.
    m_nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

APIClient::~APIClient() = default;

// A request already in sendOnce keeps the address it started with; a replay by the interceptor
// goes to the new one.
void APIClient::setBaseUrl(const QString& baseUrl) {
    m_baseUrl = withoutTrailingSlash(baseUrl);
}

// Defaults for requests without a timeout of their own; such a timeout replaces both values in
// sendOnce.
void APIClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds receive) {
    m_connectTimeout = connect;
    m_receiveTimeout = receive;
}

void APIClient::setAuthHooks(ApiAuthHooks hooks) {
    m_hooks = std::move(hooks);
}

RawRequest APIClient::makeRequest(const QByteArray& method, const QString& path,
                                  const RequestBody& body, const wire::Json& query) {
    RawRequest request;
    request.method = method;
    request.path = path;
    request.query = api_url::encodeQuery(query);
    // The content-type rule: multipart for a form, JSON for a map or a text, none without body.
    const auto* json = std::get_if<wire::Json>(&body);
    if (json && !json->is_null()) { // a null value is no body
        // The replace handler writes U+FFFD for bytes that are not UTF-8; the default one would
        // throw out of the call. The -1 gives compact output without line breaks.
        request.body = QByteArray::fromStdString(
            json->dump(-1, ' ', false, wire::Json::error_handler_t::replace));
        request.contentType = "application/json";
    } else if (const auto* text = std::get_if<QString>(&body)) {
        // The text is taken as finished JSON and sent as it is, without quoting or checking.
        request.body = text->toUtf8();
        request.contentType = "application/json";
    } else if (const auto* form = std::get_if<MultipartForm>(&body)) {
        request.body = form->toBytes();
        request.contentType = form->contentType();
    }
    return request;
}

// onRequest works on this request in place, adding the bearer and noting the token and session it
// belongs to. sendOnce then gets a copy, because onError needs the request with those notes to
// decide on a renewal and to replay it. A replay comes through here again and so picks up the new
// token.
QCoro::Task<RawReply> APIClient::fetch(RawRequest request) {
    if (std::optional<RawReply> refused = co_await m_interceptor.onRequest(request))
        co_return std::move(*refused);
    RawReply reply = co_await sendOnce(request);
    if (reply.isSuccess())
        co_return reply;
    co_return co_await m_interceptor.onError(std::move(request), std::move(reply));
}

QCoro::Task<RawReply> APIClient::sendOnce(RawRequest request) {
    // A default RawReply stands for "no answer"; callers turn it into a connection error.
    if (request.cancel && request.cancel->isCancelled())
        co_return RawReply{};
    QUrl url = api_url::joinUrl(m_baseUrl, request.path, request.query);
    const QUrl apiOrigin(m_baseUrl);
    if (!url.isValid() || api_url::hasDotSegment(url)) {
        // A path that would move once sent (".." from a typed code) is never sent.
        qDebug() << "Request refused: invalid address";
        RawReply refused;
        // Marked as answered so that the caller shows this message instead of a connection error;
        // status 0 also keeps the interceptor from treating it as a 401.
        refused.answered = true;
        refused.status = 0;
        refused.contentType = "application/json";
        refused.body = R"({"message":"Alamat permintaan tidak valid"})";
        co_return refused;
    }
    const auto connectTimeout = request.timeout.value_or(m_connectTimeout);
    const auto receiveTimeout = request.timeout.value_or(m_receiveTimeout);
    QByteArray method = request.method;
    std::optional<QByteArray> body = request.body;
    bool withAuthorization = true;

    // Hop 0 is the request itself and a redirect is followed while hop is below 5, so at most six
    // requests go out; a redirect in the sixth answer is returned as the answer. Each hop has a
    // new reply and a new watch, so the time-outs start afresh.
    for (int hop = 0;; ++hop) {
        QNetworkRequest nr(url);
        nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::ManualRedirectPolicy);
        nr.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        for (const auto& [name, value] : request.headers) {
            if (!withAuthorization && name.compare("Authorization", Qt::CaseInsensitive) == 0)
                continue;
            nr.setRawHeader(name, value);
        }
        if (body && !request.contentType.isEmpty())
            nr.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
        if (request.streamed) {
            nr.setAttribute(CappedNetworkAccess::kStreamed, true);
            nr.setRawHeader("Accept-Encoding", "identity"); // so counted bytes match the length
        } else {
            nr.setAttribute(CappedNetworkAccess::kCollected, true);
        }

        QNetworkReply* reply = nullptr;
        if (method != "GET" && method != "HEAD") {
            // Not idempotent: always sent with a body that cannot be sent twice (see
            // OneShotBody), also when empty; without a body Qt would resend on its own.
            auto* device = new OneShotBody(body.value_or(QByteArray()), nullptr);
            // The device has to exist before the reply does, so it starts without a parent; the
            // reply then owns it and keeps it alive for as long as the upload may read it.
            reply = m_nam->sendCustomRequest(nr, method, device);
            device->setParent(reply);
        } else if (body) {
            reply = m_nam->sendCustomRequest(nr, method, *body);
        } else if (method == "GET") {
            reply = m_nam->get(nr);
        } else {
            reply = m_nam->sendCustomRequest(nr, method);
        }
        ReplyWatchPtr watch(new ReplyWatch(reply, connectTimeout, receiveTimeout,
                                           request.cancel ? request.cancel->state() : nullptr));
        // TLS errors are never ignored; they are only named, once, so the log tells a refused
        // certificate apart from being offline.
        auto certificateProblems = std::make_shared<QStringList>();
        // The list is shared with the slot because the watch, and this connection with it, can
        // outlive the loop pass inside a ByteStream.
        QObject::connect(reply, &QNetworkReply::sslErrors, watch.get(),
                         [certificateProblems](const QList<QSslError>& errors) {
                             for (const QSslError& e : errors)
                                 certificateProblems->append(e.errorString());
                         });

        if (request.streamed)
            co_await watch->waitForHeaders();
        else
            co_await watch->waitForFinished();

        const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Tested before the transport errors, so that an answer cut off for its length keeps its
        // status and is not taken for a lost connection.
        if (watch->overLimit() && statusAttr.isValid())
            co_return droppedOverLimit(statusAttr.toInt());
        // Qt sets error() for statuses such as 404 too, hence isTransportError: an HTTP error is
        // still an answer. A streamed reply may still be running here, so its error counts once it
        // has finished.
        const bool broken = watch->timedOut() || watch->cancelled() ||
                            (reply->isFinished() && isTransportError(reply->error()));
        // A handshake ended by a time-out or a cancel says nothing about the certificate, so those
        // two stay plain "no answer".
        if (reply->error() == QNetworkReply::SslHandshakeFailedError && !watch->cancelled() &&
            !watch->timedOut()) {
            qWarning().noquote() << "TLS certificate of" << url.host() << "refused:"
                                 << (certificateProblems->isEmpty()
                                         ? reply->errorString()
                                         : certificateProblems->join(QStringLiteral("; ")));
            RawReply refused;
            refused.certificateRefused = true;
            co_return refused;
        }
        if (broken || !statusAttr.isValid())
            co_return RawReply{};

        RawReply out;
        out.answered = true;
        out.status = statusAttr.toInt();
        out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();

        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // A redirect of a POST, PATCH or DELETE is not followed, as that could carry out the
        // operation twice; its 3xx goes back as the answer.
        if (isRedirect(out.status) && location.isValid() && hop < kMaxRedirects &&
            (method == "GET" || method == "HEAD")) {
            // Location may be relative, so it is resolved against the address of this hop, not the
            // first one.
            const QUrl next = url.resolved(location);
            // Never from https down to http; the bearer only to the API's origin.
            if (!(url.scheme() == QLatin1String("https") &&
                  next.scheme() != QLatin1String("https"))) {
                url = next;
                // Once false it stays false: a chain that leaves the API's origin and comes back
                // does not get the bearer again.
                withAuthorization = withAuthorization && api_url::sameOrigin(next, apiOrigin);
                continue;
            }
        }

        // Collecting starts here because a streamed request was sent without it; the body is then
        // taken below like that of a plain call, and readErrorBody can decode it.
        if (request.streamed && !out.isSuccess() && !reply->isFinished()) {
            // An error answer is read whole, so the reply ends cleanly even when nobody reads
            // it; within the cap of any answer read whole.
            CappedNetworkAccess::collectBody(reply, kMaxAnswerBytes);
            co_await watch->waitForFinished();
            if (watch->overLimit())
                co_return droppedOverLimit(out.status);
            if (watch->timedOut() || isTransportError(reply->error()))
                co_return RawReply{};
        }
        if (request.streamed && out.isSuccess()) {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            // The watch moves into the stream, since the body is still arriving after this
            // coroutine has returned. A length of -1 means that the service declared none.
            out.stream = std::make_shared<ByteStream>(std::move(watch),
                                                      length.isValid() ? length.toLongLong() : -1);
        } else {
            out.body = CappedNetworkAccess::takeBody(reply);
        }
        co_return out;
    }
}

QCoro::Task<APIResponse<std::shared_ptr<ByteStream>>>
APIClient::openStream(QString address, ByteStream::Progress progress) {
    RawRequest request = makeRequest("GET", address, {}, wire::Json::object());
    request.streamed = true;
    RawReply reply = co_await fetch(std::move(request));
    if (!reply.answered)
        co_return noAnswer<std::shared_ptr<ByteStream>>(reply);
    if (reply.bodyOverLimit)
        co_return APIResponse<std::shared_ptr<ByteStream>>{std::nullopt, reply.status,
                                                           readFailureBody()};
    if (!reply.isSuccess()) {
        const int status = reply.status;
        // The status is copied first because the reply is moved away here.
        APIError error = co_await readErrorBody(std::move(reply));
        co_return APIResponse<std::shared_ptr<ByteStream>>{std::nullopt, status, std::move(error)};
    }
    // Set before the caller gets the stream, so the first piece is reported too.
    reply.stream->setProgress(std::move(progress));
    co_return APIResponse<std::shared_ptr<ByteStream>>{reply.stream, reply.status, std::nullopt};
}

QCoro::Task<APIResponse<std::monostate>> APIClient::download(APIParam<wire::Json> param,
                                                             QString filePath, qint64 maxBytes) {
    using Response = APIResponse<std::monostate>;
    RawRequest request = makeRequest("GET", param.path, param.data, param.queryParameters);
    request.publicCall = param.publicCall;
    request.streamed = true;
    RawReply reply = co_await fetch(std::move(request));
    if (!reply.answered)
        co_return noAnswer<std::monostate>(reply);
    if (reply.bodyOverLimit)
        co_return Response{std::nullopt, reply.status, readFailureBody()};
    if (!reply.isSuccess()) {
        const int status = reply.status;
        APIError error = co_await readErrorBody(std::move(reply));
        co_return Response{std::nullopt, status, std::move(error)};
    }

    // Aborts the stream first, so the rest of the body is not fetched for nothing.
    const auto dropOverLimit = [&reply, maxBytes] {
        reply.stream->abort();
        qDebug().noquote() << "Download dropped: its body passes" << maxBytes << "bytes";
        return Response{std::nullopt, reply.status, readFailureBody()};
    };
    // An undeclared length is -1 and passes this test; the loop below then does the counting. With
    // maxBytes 1000, a declared 1200 stops here, while two undeclared pieces of 600 stop at the
    // second, before it is written.
    if (reply.stream->total() > maxBytes)
        co_return dropOverLimit();

    // Beside the final file, so both are normally on one file system and the rename can replace
    // the old file in one step.
    const QString partPath = filePath + QStringLiteral(".part");
    QFile part(partPath);
    bool written = part.open(QIODevice::WriteOnly | QIODevice::Truncate);
    bool overLimit = false;
    // If the file could not be opened the loop is skipped, and the call ends below as a local
    // write failure.
    while (written) {
        // No piece means the end of the data, whether whole or broken off; completed() tells the
        // two apart afterwards.
        const std::optional<QByteArray> piece = co_await reply.stream->next();
        if (!piece)
            break;
        if (reply.stream->received() > maxBytes) {
            overLimit = true;
            break;
        }
        // A short write counts as a failure, for instance on a full disk, and ends the loop.
        written = part.write(*piece) == piece->size();
    }
    if (overLimit) {
        part.close();
        QFile::remove(partPath);
        co_return dropOverLimit();
    }
    const bool transferred = written && reply.stream->completed();
    // On the disk before it takes the final name, so a power loss leaves the old file or the
    // whole new one.
    written = written && part.flush() && (!transferred || durableSync(part.handle()));
    // Read before close(), which resets the error string.
    const QString writeProblem = part.errorString();
    part.close();
    if (transferred && written) {
        // With an error_code the rename reports a failure instead of throwing, as no failure may
        // leave this call as an exception.
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(partPath.toStdU16String()),
                                std::filesystem::path(filePath.toStdU16String()), ec);
        // Syncing the file covered its contents; its new name is an entry of the folder, which
        // needs a sync of its own.
        written = !ec && durableSync(QFileInfo(filePath).absolutePath());
    }
    if (!transferred || !written) {
        reply.stream->abort();
        QFile::remove(partPath);
        // Asked before the transfer, because a failed write also leaves transferred false. A full
        // disk thus reports the status with the local message, and a connection lost between good
        // writes reports a connection error.
        if (!written) {
            // The answer came; this device could not keep it (disk full, read-only folder).
            qDebug().noquote() << "Download not stored:" << writeProblem;
            co_return Response{std::nullopt, reply.status, localWriteFailureBody()};
        }
        qDebug() << "Download failed: the transfer broke off";
        co_return Response::connectionError();
    }
    co_return Response{std::nullopt, reply.status, std::nullopt};
}

// For example, {"result":null} gives {}, while [1] and {"result":5} give nullopt.
std::optional<wire::Json> envelopeResult(QByteArray body) {
    if (body.isEmpty())
        return wire::Json::object();
    wire::Json parsed = wire::parseOrDiscarded(std::string_view(body.constData(), body.size()));
    // The parsed document holds its own copies, so the text can go before anything more is built.
    body = QByteArray();
    if (parsed.is_discarded())
        return std::nullopt;
    if (parsed.is_null() || (parsed.is_object() && parsed.empty()))
        return wire::Json::object();
    if (!parsed.is_object())
        return std::nullopt;
    const auto it = parsed.find("result");
    if (it == parsed.end() || it->is_null())
        return wire::Json::object();
    if (!it->is_object())
        return std::nullopt;
    return std::move(*it);
}

namespace {

// Atomic because error bodies are also decoded on worker threads while another thread may set the
// probe.
std::atomic<ErrorBodyProbe> g_errorBodyProbe{nullptr};

// Of an error document only its "message" is ever read; the rest of a long one would wait to be
// freed, node by node, on the window's thread.
wire::Json messageOnly(wire::Json parsed) {
    // An array shrinks to an empty one and a plain value stays, so the kind of document is kept.
    // An object without "message" becomes {}.
    if (!parsed.is_object())
        return parsed.is_array() ? wire::Json::array() : std::move(parsed);
    wire::Json kept = wire::Json::object();
    if (const auto it = parsed.find("message"); it != parsed.end())
        kept["message"] = std::move(*it);
    return kept;
}

} // namespace

void setErrorBodyProbe(ErrorBodyProbe probe) {
    g_errorBodyProbe.store(probe);
}

APIError decodeErrorBody(const RawReply& reply) {
    if (const ErrorBodyProbe probe = g_errorBodyProbe.load())
        probe();
    const QByteArray type = reply.contentType.toLower();
    // A substring test, so "application/json; charset=utf-8" and "application/problem+json" both
    // count. A body that claims JSON but does not parse falls through and is returned as text.
    if (type.contains("json")) {
        wire::Json parsed =
            wire::parseOrDiscarded(std::string_view(reply.body.constData(), reply.body.size()));
        if (!parsed.is_discarded())
            return messageOnly(std::move(parsed));
    }
    return QString::fromUtf8(reply.body);
}

QCoro::Task<APIError> readErrorBody(RawReply reply) {
    // A body of 32767 bytes is decoded here, one of 32768 on a worker. The lambda below takes the
    // reply over, so the worker does not depend on this frame for it.
    if (reply.body.size() < APIClient::kParseOnWorkerFrom)
        co_return decodeErrorBody(reply);
    // Named, not built inside the co_await: GCC 12 destroys such temporaries twice.
    auto decode = [reply = std::move(reply)] { return decodeErrorBody(reply); };
    APIError error = co_await onWorker(std::move(decode));
    co_return error;
}

namespace {
// Turns null by itself when the client is deleted, so deleteApiClient cannot delete it twice.
QPointer<APIClient> g_apiClient;

// The network manager's thread must stop while the application still exists. As a plain child
// it would be deleted only after the application had gone, and a late socket event in that
// thread then crashed in QCoreApplication::notifyInternal2 at exit.
void deleteApiClient() {
    delete g_apiClient.data();
}
} // namespace

// Call it from the application's thread and once QCoreApplication exists: the test and the
// creation are not locked, and a QObject must live in the same thread as its parent.
APIClient& apiClient() {
    if (!g_apiClient) {
        g_apiClient = new APIClient(QCoreApplication::instance());
        // Post routines run from QCoreApplication's destructor, ahead of the deletion of its
        // children. Registering again for a client made anew does no harm, since the routine
        // deletes whatever the pointer holds then, or nothing.
        qAddPostRoutine(deleteApiClient);
    }
    return *g_apiClient;
}
