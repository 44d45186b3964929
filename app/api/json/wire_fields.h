#pragma once

#include "api/json/wire_codec.h"

#include <tuple>
#include <utility>

// Field tables of the wire models.
//
//   namespace model_example {
//   struct Token {
//       std::optional<QString> accessToken;
//       std::optional<qint64> expiresIn;
//       static auto wireFields() {
//           return wire::fields(WIRE_KEYS(Token, accessToken),
//                               WIRE_FIELD(Token, expiresIn, wire::asIntRule));
//       }
//   };
//   }
//   auto token = wire::read<model_example::Token>(json);   // throws wire::ReadError
//   auto maybe = wire::tryRead<model_example::Token>(json); // nullopt when unreadable
//   wire::Json out = wire::write(token);                     // keys in table order
//
// A key is the member's name, written once: WIRE_KEYS(T, a, b) stands for
// wire::field("a", &T::a), wire::field("b", &T::b), and WIRE_FIELD(T, m, rule) for the entry of
// one member with a rule, so the reading and the writing of a member cannot use two spellings.
//
// The member's type picks the strict kind (see Codec in wire_codec.h). A third argument replaces
// the strict reading by a rule: any object with
//     void read(const wire::Json* value /* nullptr: key missing */, M& member) const;
// and, optionally, Json write(const M& member) const (else the member type's writer is used).
// A rule that cannot read the value throws wire::ReadError (the whole answer is unreadable).
namespace wire {

// Table entry: one key read into one member.
template <class T, class M, class Rule> struct Field {
    const char* key;
    M T::*member;
    Rule rule;
};

// Marks an entry that uses the member type's strict codec.
struct Strict {};

// Table entry: a key that is checked but not kept (check(value) throws ReadError to refuse).
template <class Check> struct CheckedKey {
    const char* key;
    Check check;
};

// Table entry with access to the whole object, for rules that span keys.
template <class Reader, class Writer> struct Custom {
    Reader reader; // void(const Json& object, T& record)
    Writer writer; // void(const T& record, Json& object), appends its keys
};

template <class T, class M> constexpr auto field(const char* key, M T::*member) {
    return Field<T, M, Strict>{key, member, {}};
}
template <class T, class M, class Rule>
constexpr auto field(const char* key, M T::*member, Rule rule) {
    return Field<T, M, Rule>{key, member, rule};
}
template <class Check> constexpr auto checkOnly(const char* key, Check check) {
    return CheckedKey<Check>{key, check};
}
template <class Reader, class Writer> constexpr auto custom(Reader reader, Writer writer) {
    return Custom<Reader, Writer>{reader, writer};
}
template <class... Entries> constexpr auto fields(Entries... entries) {
    return std::tuple<Entries...>{entries...};
}

namespace detail {

inline const Json* find(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

template <class Rule, class M>
concept RuleWrites = requires(const Rule& r, const M& m) {
    { r.write(m) } -> std::convertible_to<Json>;
};

template <class T, class M, class Rule>
void readEntry(const Json& object, T& record, const Field<T, M, Rule>& f) {
    try {
        if constexpr (std::is_same_v<Rule, Strict>)
            Codec<M>::read(find(object, f.key), record.*(f.member));
        else
            f.rule.read(find(object, f.key), record.*(f.member));
    } catch (const ReadError& e) {
        throw ReadError(std::string(f.key) + ": " + e.what());
    } catch (const Json::exception& e) {
        throw ReadError(std::string(f.key) + ": " + e.what());
    }
}
template <class T, class Check> void readEntry(const Json& object, T&, const CheckedKey<Check>& f) {
    try {
        f.check(find(object, f.key));
    } catch (const ReadError& e) {
        throw ReadError(std::string(f.key) + ": " + e.what());
    }
}
template <class T, class Reader, class Writer>
void readEntry(const Json& object, T& record, const Custom<Reader, Writer>& f) {
    f.reader(object, record);
}

template <class T, class M, class Rule>
void writeEntry(Json& object, const T& record, const Field<T, M, Rule>& f) {
    if constexpr (RuleWrites<Rule, M>)
        object[f.key] = f.rule.write(record.*(f.member));
    else
        object[f.key] = Codec<M>::write(record.*(f.member));
}
template <class T, class Check> void writeEntry(Json&, const T&, const CheckedKey<Check>&) {}
template <class T, class Reader, class Writer>
void writeEntry(Json& object, const T& record, const Custom<Reader, Writer>& f) {
    f.writer(record, object);
}

} // namespace detail

// Reads a record by its table; throws ReadError when the value is not an object or a field
// breaks its rule. Keys the table does not name are ignored.
template <Record T> T read(const Json& object) {
    if (!object.is_object())
        fail("object", object);
    T record{};
    std::apply([&](const auto&... entry) { (detail::readEntry(object, record, entry), ...); },
               T::wireFields());
    return record;
}

template <Record T> std::optional<T> tryRead(const Json& object) {
    try {
        return read<T>(object);
    } catch (const ReadError&) {
        return std::nullopt;
    }
}

// Writes every key of the table in table order; absent values as null.
template <Record T> Json write(const T& record) {
    Json object = Json::object();
    std::apply([&](const auto&... entry) { (detail::writeEntry(object, record, entry), ...); },
               T::wireFields());
    return object;
}

// Checks a value as the strict codec of M would read it, keeping nothing (for checkOnly).
template <class M> struct Expect {
    void operator()(const Json* value) const {
        M scratch{};
        Codec<M>::read(value, scratch);
    }
};
template <class M> inline constexpr Expect<M> expect{};

} // namespace wire

// The entry of member m of T under the key "m"; a third argument is the entry's rule.
#define WIRE_FIELD(T, m, ...) ::wire::field(#m, &T::m __VA_OPT__(, ) __VA_ARGS__)

// The entries of members of T, each under its own name, in the order given.
#define WIRE_KEYS(T, ...) __VA_OPT__(WIRE_KEYS_EXPAND(WIRE_KEYS_STEP(T, __VA_ARGS__)))

// Rescans the list once for each member (80 members a list at the most).
#define WIRE_KEYS_STEP(T, m, ...)                                                                  \
    WIRE_FIELD(T, m) __VA_OPT__(, WIRE_KEYS_AGAIN WIRE_KEYS_PARENS(T, __VA_ARGS__))
#define WIRE_KEYS_AGAIN() WIRE_KEYS_STEP
#define WIRE_KEYS_PARENS ()
#define WIRE_KEYS_EXPAND(...)                                                                      \
    WIRE_KEYS_EXPAND3(WIRE_KEYS_EXPAND3(WIRE_KEYS_EXPAND3(WIRE_KEYS_EXPAND3(__VA_ARGS__))))
#define WIRE_KEYS_EXPAND3(...)                                                                     \
    WIRE_KEYS_EXPAND2(WIRE_KEYS_EXPAND2(WIRE_KEYS_EXPAND2(WIRE_KEYS_EXPAND2(__VA_ARGS__))))
#define WIRE_KEYS_EXPAND2(...)                                                                     \
    WIRE_KEYS_EXPAND1(WIRE_KEYS_EXPAND1(WIRE_KEYS_EXPAND1(WIRE_KEYS_EXPAND1(__VA_ARGS__))))
#define WIRE_KEYS_EXPAND1(...) __VA_ARGS__
