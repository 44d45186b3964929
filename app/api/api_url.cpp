/*
 * Encodes texts and JSON parameters for use in addresses, joins them to the base URL and compares
 * or checks the resulting URLs. Encoding works on UTF-8 bytes and happens before joining, so
 * joinUrl expects a path and query that are already encoded and adds only the separator.
 */
#include "api/api_url.h"

namespace api_url {

namespace {

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

QByteArray encodeBytes(const QByteArray& utf8) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    // Room for the worst case, in which each byte becomes three characters.
    out.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        if (isUnreserved(c)) {
            out += c;
        } else {
            // char may be signed, and a negative value would index outside the hex table. Byte
            // 0xC3 gives "%C3".
            const auto u = static_cast<unsigned char>(c);
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0xF];
        }
    }
    return out;
}

QByteArray scalarText(const wire::Json& v) {
    if (v.is_string())
        return QByteArray::fromStdString(v.get<std::string>());
    if (v.is_boolean())
        return v.get<bool>() ? "true" : "false";
    return QByteArray::fromStdString(v.dump());
}

// Calls itself until it reaches a single value, growing the key on the way. {"a": [1, 2], "f":
// {"x": true}} gives "a=1&a=2&f%5Bx%5D=true"; the brackets are encoded because the whole key is
// encoded at the end. Empty lists and objects add nothing.
void appendPairs(QByteArray& out, const QByteArray& key, const wire::Json& value) {
    if (value.is_null())
        return;
    if (value.is_array()) {
        for (const auto& element : value)
            appendPairs(out, key, element);
        return;
    }
    if (value.is_object()) {
        for (const auto& [sub, element] : value.items())
            appendPairs(out, key + '[' + QByteArray::fromStdString(sub) + ']', element);
        return;
    }
    if (!out.isEmpty())
        out += '&';
    out += encodeBytes(key) + '=' + encodeBytes(scalarText(value));
}

} // namespace

QByteArray percentEncode(const QString& text) {
    return encodeBytes(text.toUtf8());
}

QString pathSegment(const QString& text) {
    // percentEncode leaves dots alone, so a text made only of dots is handled here: ".." becomes
    // "%2E%2E", while "a.b" stays as it is.
    if (!text.isEmpty() && text.count(QLatin1Char('.')) == text.size())
        return QString(text).replace(QLatin1Char('.'), QStringLiteral("%2E"));
    return QString::fromLatin1(percentEncode(text));
}

QByteArray encodeQuery(const wire::Json& parameters) {
    QByteArray out;
    // Anything but an object, null included, gives an empty query.
    if (!parameters.is_object())
        return out;
    for (const auto& [key, value] : parameters.items())
        appendPairs(out, QByteArray::fromStdString(key), value);
    return out;
}

bool isFullAddress(const QString& path) {
    return path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QUrl joinUrl(const QString& baseUrl, const QString& path, const QByteArray& encodedQuery) {
    QByteArray address = isFullAddress(path) ? path.toUtf8() : (baseUrl + path).toUtf8();
    // A path may bring its own query: "/x?a=1" with "b=2" ends in "/x?a=1&b=2".
    if (!encodedQuery.isEmpty())
        address += (address.contains('?') ? '&' : '?') + encodedQuery;
    return QUrl::fromEncoded(address, QUrl::TolerantMode);
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

bool hasDotSegment(const QUrl& url) {
    const QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    for (const QString& s : segments) {
        // Whole segments are compared, so a name such as "a..b" does not count.
        if (s == QLatin1String(".") || s == QLatin1String(".."))
            return true;
    }
    return false;
}

} // namespace api_url
