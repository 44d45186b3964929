#pragma once

#include "velmora_app.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace wire {

// Wire JSON keeps integer vs real by lexical form and the key order of objects, which the
// readers and writers rely on; Qt's JSON classes keep neither.
using Json = nlohmann::ordered_json;

// Thrown by the readers when an answer breaks its model's rules. It never leaves the API client,
// which turns it into its read-failure answer; code outside the client uses tryRead().
class VELMORA_APP_EXPORT ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& what) : std::runtime_error(what) {}
};

// Deepest nesting of objects and lists accepted from the wire; no answer of the service comes
// near it.
inline constexpr int kMaxDepth = 256;

// True when objects and lists in the text nest deeper than `bound` (strings are skipped).
VELMORA_APP_EXPORT bool nestsDeeperThan(std::string_view text, int bound);

// Parses wire text; a discarded value when it is not JSON or nests deeper than kMaxDepth.
VELMORA_APP_EXPORT Json parseOrDiscarded(std::string_view text);

// The name of a JSON value's kind, for read-error texts (never the value: it may be a secret).
VELMORA_APP_EXPORT const char* kindName(const Json& value);

} // namespace wire

// Lets QString stand in JSON literals: wire::Json{{"username", name}}.
template <> struct nlohmann::adl_serializer<QString> {
    static void to_json(nlohmann::ordered_json& j, const QString& s) { j = s.toStdString(); }
    static void from_json(const nlohmann::ordered_json& j, QString& s) {
        s = QString::fromStdString(j.get<std::string>());
    }
};
