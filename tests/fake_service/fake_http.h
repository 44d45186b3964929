#pragma once

#include "api/json/wire_json.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// One request as the fake service received it (also what its log keeps).
struct FakeRequest {
    QByteArray method;
    QByteArray target;                    // as sent: encoded path and query
    QByteArray rawPath;                   // encoded path
    QString path;                         // decoded path
    QByteArray rawQuery;                  // encoded query, without "?"
    QList<QPair<QString, QString>> query; // decoded ("+" is a space, as form decoding does)
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QMap<QString, QString> params;   // route captures (":id"), decoded
    std::optional<QString> memberId; // set when the bearer token is valid

    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    bool hasQuery(const QString& key) const;
    QString queryValue(const QString& key) const;
    QString param(const QString& name) const { return params.value(name); }
    QString bearer() const;  // the token after "Bearer ", or empty
    wire::Json json() const; // the body as JSON (discarded when it is not)
};

// An answer of the fake service. Streamed bodies are produced piece by piece.
struct FakeResponse {
    using Producer = std::function<QByteArray(qint64 offset, qint64 maxBytes)>;

    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    qint64 streamSize = -1; // >= 0: a streamed body of this size from the producer
    Producer producer;
    bool omitContentLength = false; // close-delimited body
    bool chunked = false;           // "Transfer-Encoding: chunked", ended by its last chunk
    bool dropConnection = false;    // close without answering
    int delayMs = 0;

    FakeResponse& header(const QByteArray& name, const QByteArray& value) {
        headers.append({name, value});
        return *this;
    }

    static FakeResponse json(int status, const wire::Json& body);
    // The service's envelope: {"result": ...}.
    static FakeResponse result(const wire::Json& result, int status = 200);
    // The service's error body: {"statusCode": ..., "message": ...}.
    static FakeResponse error(int status, const wire::Json& message);
    static FakeResponse text(int status, const QByteArray& body,
                             const QByteArray& contentType = "text/html; charset=utf-8");
    static FakeResponse empty(int status = 200);
    static FakeResponse stream(qint64 size, Producer producer,
                               const QByteArray& contentType = "application/octet-stream");
    static FakeResponse drop();
    // A success envelope {"result":{...,"isi":"xx..."}} of exactly `size` bytes, produced piece by
    // piece so the service never holds it; `fields` (a JSON object's members, without braces)
    // come first. For answers around the client's size limit.
    static FakeResponse padded(qint64 size, const QByteArray& fields = {});
};

// Paged list envelope as the service pages ("payload" plus counters).
wire::Json fakePaged(const wire::Json& items, int page, int limit);
QString fakePercentDecode(const QByteArray& encoded, bool plusIsSpace);
