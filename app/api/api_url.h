#pragma once

#include "api/json/wire_json.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace api_url {

// Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX of its UTF-8 form.
VELMORA_APP_EXPORT QByteArray percentEncode(const QString& text);

// One path segment: percent-encoded, and a segment of dots only ("." or "..") with its dots as
// %2E so it cannot move the path.
VELMORA_APP_EXPORT QString pathSegment(const QString& text);

// "k=v&k2=v2" from a JSON object, keys and values fully percent-encoded, in the object's order.
// Texts as they are, true/false as words, numbers in decimal, lists as repeated keys, objects
// as key[sub]; null values are left out.
VELMORA_APP_EXPORT QByteArray encodeQuery(const wire::Json& parameters);

// Base URL + path (a full address is used as it is) + query, joined by concatenation so a base
// path such as "/api" stays. The query is appended with "?" or "&".
VELMORA_APP_EXPORT QUrl joinUrl(const QString& baseUrl, const QString& path,
                                const QByteArray& encodedQuery);

VELMORA_APP_EXPORT bool isFullAddress(const QString& path);
VELMORA_APP_EXPORT bool sameOrigin(const QUrl& a, const QUrl& b);
// True when the path as sent holds a "." or ".." segment (QUrl turns %2E back into ".").
VELMORA_APP_EXPORT bool hasDotSegment(const QUrl& url);

} // namespace api_url
