#pragma once

#include "api/api_auth_hooks.h"
#include "api/api_interceptor.h"
#include "api/api_param.h"
#include "api/api_raw_http.h"
#include "api/api_response.h"
#include "api/byte_stream.h"
#include "utils/worker.h"

#include <QCoro/QCoroTask>
#include <QDebug>
#include <QObject>

#include <chrono>
#include <memory>
#include <utility>
#include <variant>

class QNetworkAccessManager;

// The one road to the service's API. Every operation returns an APIResponse; no failure leaves
// it as an exception. Requests pass the content-type rule and the sign-in interceptor.
//
//   APIResponse<AuthProfile> r = co_await apiClient().get(APIParam<AuthProfile>{.path =
//   "/auth/profile"}); if (r.data) ...; else if (r.isConnectionError()) ...; else
//   show(r.message());
class VELMORA_APP_EXPORT APIClient : public QObject {
    Q_OBJECT
public:
    explicit APIClient(QObject* parent = nullptr);
    ~APIClient() override;

    // The largest body of an answer that is read whole; far above any real answer. A longer one
    // is dropped as it arrives and read as unreadable.
    static constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;
    // Answers from this size on are read on a worker thread: parsing them could take a frame.
    static constexpr qsizetype kParseOnWorkerFrom = 32 * 1024;

    template <class T>
    QCoro::Task<APIResponse<T>> get(APIParam<T> param, std::optional<CancelToken> cancel = {}) {
        return call<T>("GET", std::move(param), std::move(cancel));
    }
    template <class T>
    QCoro::Task<APIResponse<T>> post(APIParam<T> param, std::optional<CancelToken> cancel = {}) {
        return call<T>("POST", std::move(param), std::move(cancel));
    }
    template <class T> QCoro::Task<APIResponse<T>> patch(APIParam<T> param) {
        return call<T>("PATCH", std::move(param), std::nullopt);
    }
    // DELETE ("delete" is taken by the language).
    template <class T>
    QCoro::Task<APIResponse<T>> del(APIParam<T> param, std::optional<CancelToken> cancel = {}) {
        return call<T>("DELETE", std::move(param), std::move(cancel));
    }

    // GET into a file: written to "<filePath>.part", synced and renamed when its end is verified;
    // a failed transfer leaves no file behind (an earlier file at filePath is left as it was).
    // Status code only; an answer this device could not write comes back with its status and
    // {"message": kLocalWriteFailureMessage}, not as a connection error. A body longer than
    // maxBytes is dropped as an unreadable answer, by its declared length before anything is
    // written, or as soon as the bytes so far pass it.
    QCoro::Task<APIResponse<std::monostate>> download(APIParam<wire::Json> param, QString filePath,
                                                      qint64 maxBytes);

    // GET with the body as a stream of pieces; returns when the headers are in. The progress
    // callback gets (bytes so far, content-length or -1) for each piece read.
    QCoro::Task<APIResponse<std::shared_ptr<ByteStream>>>
    openStream(QString address, ByteStream::Progress progress = {});

    // One request through the content-type rule's result and the interceptor (used by the
    // interceptor for renewals and replays).
    QCoro::Task<RawReply> fetch(RawRequest request);

    QString baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QString& baseUrl); // tests point the client at a loopback service
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds receive);
    const ApiAuthHooks& authHooks() const { return m_hooks; }
    void setAuthHooks(ApiAuthHooks hooks);
    APIInterceptor& interceptor() { return m_interceptor; }
    QNetworkAccessManager* networkAccessManager() const { return m_nam; }

    // Builds the request of an operation; applies the content-type rule.
    static RawRequest makeRequest(const QByteArray& method, const QString& path,
                                  const RequestBody& body, const wire::Json& query);

private:
    template <class T>
    QCoro::Task<APIResponse<T>> call(QByteArray method, APIParam<T> param,
                                     std::optional<CancelToken> cancel) {
        RawRequest request = makeRequest(method, param.path, param.data, param.queryParameters);
        request.publicCall = param.publicCall;
        request.cancel = std::move(cancel);
        RawReply reply = co_await fetch(std::move(request));
        if (reply.body.size() < kParseOnWorkerFrom)
            co_return handleResponse<T>(std::move(reply), param.fromJson);
        auto read = [reply = std::move(reply), fromJson = std::move(param.fromJson)]() mutable {
            return handleResponse<T>(std::move(reply), fromJson);
        };
        co_return co_await onWorker(std::move(read));
    }

    QCoro::Task<RawReply> sendOnce(RawRequest request);

    QNetworkAccessManager* m_nam;
    QString m_baseUrl;
    std::chrono::milliseconds m_connectTimeout;
    std::chrono::milliseconds m_receiveTimeout;
    ApiAuthHooks m_hooks;
    APIInterceptor m_interceptor;
};

// The process-wide client, made on first use.
VELMORA_APP_EXPORT APIClient& apiClient();

// The "result" object of a success body: {} for an empty body, a null body or an absent/null
// "result"; nullopt when the body is not JSON, not an object, or "result" is not an object.
// Takes the body, so that it is freed before the result's model is built.
VELMORA_APP_EXPORT std::optional<wire::Json> envelopeResult(QByteArray body);
// An error answer's body as decoded: its "message" when the answer says JSON, otherwise text.
VELMORA_APP_EXPORT APIError decodeErrorBody(const RawReply& reply);
// The same, on a worker thread when the body could take more than a frame to decode.
VELMORA_APP_EXPORT QCoro::Task<APIError> readErrorBody(RawReply reply);
// Called on the thread that decodes each error body (tests learn where that is); none by default.
using ErrorBodyProbe = void (*)();
VELMORA_APP_EXPORT void setErrorBodyProbe(ErrorBodyProbe probe);

// Frees the records of an answer that nobody takes on a worker: thousands of them take longer to
// free than a frame lasts.
template <class T> void freeAnswerOnWorker(APIResponse<T>&& response) {
    if (response.data)
        freeOnWorker(std::move(*response.data));
}

// A call that got no answer: a connection error, or the refused certificate.
template <class T> APIResponse<T> noAnswer(const RawReply& reply) {
    return reply.certificateRefused ? APIResponse<T>::certificateError()
                                    : APIResponse<T>::connectionError();
}

// The parsed "result" of a success body: nullopt when the envelope cannot be read or there is
// no parser; throws what the parser throws. A record's own reader takes the text itself, so that
// its lists are read without the whole document.
template <class T>
std::optional<T> readAnswerData(QByteArray body,
                                const std::function<T(const wire::Json&)>& fromJson) {
    if constexpr (wire::Record<T>) {
        if (fromJson && fromJson.template target<wire::ReadRecord<T>>())
            return wire::readResult<T>(std::string_view(body.constData(), body.size()));
    }
    const std::optional<wire::Json> result = envelopeResult(std::move(body));
    if (!result || !fromJson)
        return std::nullopt;
    return fromJson(*result);
}

// Safe on any thread: it touches nothing but its arguments.
template <class T>
APIResponse<T> handleResponse(RawReply reply, const std::function<T(const wire::Json&)>& fromJson) {
    if (!reply.answered)
        return noAnswer<T>(reply);
    if (reply.bodyOverLimit)
        return {std::nullopt, reply.status, readFailureBody()};
    if (!reply.isSuccess())
        return {std::nullopt, reply.status, decodeErrorBody(reply)};
    try {
        std::optional<T> data = readAnswerData<T>(std::exchange(reply.body, {}), fromJson);
        if (data)
            return {std::move(data), reply.status, std::nullopt};
    } catch (const std::exception& e) {
        // Which key broke which rule; never a value (it may be a secret).
        qDebug().noquote() << "Unreadable answer:" << e.what();
    }
    return {std::nullopt, reply.status, readFailureBody()};
}
