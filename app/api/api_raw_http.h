#pragma once

#include "api/cancel_token.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>

class ByteStream;

// One request as it passes through the client and its interceptor.
struct VELMORA_APP_EXPORT RawRequest {
    QByteArray method = "GET";
    QString path;     // relative to the API base URL, or a full address
    QByteArray query; // percent-encoded, without "?"
    std::optional<QByteArray> body;
    QByteArray contentType; // empty: no content type
    QList<QPair<QByteArray, QByteArray>> headers;
    QVariantMap extra; // travels with the request through the interceptors, never sent
    bool streamed = false;
    // Made whether or not a member is signed in (sign-in, the library lookup, the public
    // pictures); any other request needs the member's token and is never sent without it.
    bool publicCall = false;
    std::optional<CancelToken> cancel;
    std::optional<std::chrono::milliseconds> timeout;

    QByteArray header(const QByteArray& name) const;
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(const QByteArray& name);
};

// What came back: no answer at all, or an answer with its status and body (whole, or a stream).
struct VELMORA_APP_EXPORT RawReply {
    bool answered = false;
    bool certificateRefused = false; // no answer: the service's certificate did not check out
    bool bodyOverLimit = false;      // answered, but the body passed the size limit and was dropped
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    std::shared_ptr<ByteStream> stream;

    bool isSuccess() const { return answered && status >= 200 && status <= 299; }
};
