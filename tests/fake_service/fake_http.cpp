/*
 * Gives lookups on a parsed request and builders for the answers of the fake service. The builders
 * only fill a FakeResponse and send nothing; result and error both go through json. The two free
 * functions cut one page out of a list and decode URL text.
 */
#include "fake_http.h"

#include <algorithm>

// Header names match in any letter case and the first match wins. A missing header and an empty
// one look the same here; hasHeader tells them apart.
QByteArray FakeRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool FakeRequest::hasHeader(const QByteArray& name) const {
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool FakeRequest::hasQuery(const QString& key) const {
    for (const auto& q : query) {
        if (q.first == key)
            return true;
    }
    return false;
}

// Keys are case-sensitive, and the first of several equal keys counts. An absent key and one
// without a value both give empty text, so use hasQuery to tell them apart.
QString FakeRequest::queryValue(const QString& key) const {
    for (const auto& q : query) {
        if (q.first == key)
            return q.second;
    }
    return {};
}

QString FakeRequest::bearer() const {
    const QByteArray value = header("Authorization");
    if (!value.startsWith("Bearer "))
        return {};
    // Skips the 7 characters of the prefix, its space included. Any other scheme has already given
    // an empty string.
    return QString::fromUtf8(value.mid(7));
}

wire::Json FakeRequest::json() const {
    return wire::parseOrDiscarded(body.toStdString());
}

FakeResponse FakeResponse::json(int status, const wire::Json& body) {
    FakeResponse r;
    r.status = status;
    r.body = QByteArray::fromStdString(body.dump());
    r.header("Content-Type", "application/json; charset=utf-8");
    return r;
}

FakeResponse FakeResponse::result(const wire::Json& result, int status) {
    return json(status, wire::Json{{"result", result}});
}

FakeResponse FakeResponse::error(int status, const wire::Json& message) {
    return json(status, wire::Json{{"statusCode", status}, {"message", message}});
}

FakeResponse FakeResponse::text(int status, const QByteArray& body, const QByteArray& contentType) {
    FakeResponse r;
    r.status = status;
    r.body = body;
    r.header("Content-Type", contentType);
    return r;
}

FakeResponse FakeResponse::empty(int status) {
    FakeResponse r;
    r.status = status;
    return r;
}

// The size is fixed before the producer is first asked. The producer gets an offset and a byte
// limit, and an empty piece breaks off the transfer.
FakeResponse FakeResponse::stream(qint64 size, Producer producer, const QByteArray& contentType) {
    FakeResponse r;
    r.streamSize = size;
    r.producer = std::move(producer);
    r.header("Content-Type", contentType);
    return r;
}

// Describes a JSON document of exactly size bytes without holding it in memory: an opening, a run
// of x and a closing. With no fields the opening takes 18 bytes and the closing 3, so a size of
// 100 leaves 79 for the run. The size must cover at least both ends.
FakeResponse FakeResponse::padded(qint64 size, const QByteArray& fields) {
    const QByteArray head = "{\"result\":{" + fields + (fields.isEmpty() ? "" : ",") + R"("isi":")";
    const QByteArray tail = "\"}}";
    return stream(
        size,
        [head, tail, size](qint64 offset, qint64 maxBytes) {
            QByteArray piece(maxBytes, 'x');
            const qint64 end = offset + maxBytes;
            const qint64 tailStart = size - tail.size();
            // Each piece starts as all x, and the parts that overlap the opening or closing are
            // written over it, so either may be split between pieces. The requested range must not
            // pass size, or the closing would be read beyond its end.
            for (qint64 at = offset; at < std::min(end, qint64(head.size())); ++at)
                piece[at - offset] = head[at];
            for (qint64 at = std::max(offset, tailStart); at < end; ++at)
                piece[at - offset] = tail[at - tailStart];
            return piece;
        },
        "application/json");
}

FakeResponse FakeResponse::drop() {
    FakeResponse r;
    r.dropConnection = true;
    return r;
}

// Pages count from 1 and their number is rounded up. 25 items with a limit of 10 make 3 pages;
// page 3 starts at index 20, holds 5 items and has a null nextPage.
wire::Json fakePaged(const wire::Json& items, int page, int limit) {
    const int total = int(items.size());
    const int pages = limit > 0 ? (total + limit - 1) / limit : 0;
    wire::Json payload = wire::Json::array();
    // Page 0 gives a negative start and a limit of 0 an empty range, so both return an empty
    // payload.
    for (int i = (page - 1) * limit; i >= 0 && i < total && i < page * limit; ++i)
        payload.push_back(items[size_t(i)]);
    return wire::Json{{"totalAllData", total},
                      {"totalData", int(payload.size())},
                      {"limit", limit},
                      {"totalPage", pages},
                      {"currentPage", page},
                      {"lastPage", pages},
                      {"nextPage", page < pages ? wire::Json(page + 1) : wire::Json(nullptr)},
                      {"previousPage", page > 1 ? wire::Json(page - 1) : wire::Json(nullptr)},
                      {"payload", payload}};
}

QString fakePercentDecode(const QByteArray& encoded, bool plusIsSpace) {
    QByteArray bytes = encoded;
    // Done before percent decoding, so an encoded plus survives: "a+b%2Bc" becomes "a b+c".
    if (plusIsSpace)
        bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}
