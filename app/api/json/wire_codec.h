/*
 * Converts between JSON values and model members, with the codec chosen at compile time by the
 * member's type. Nested records go back through wire::read and list elements through readValue, so
 * a mismatch at any depth throws ReadError and ends the read. Null and a missing key are no
 * mismatch for an optional member: both leave it empty, and an empty one is written as null.
 */
#pragma once

#include "api/json/wire_date_time.h"
#include "api/json/wire_json.h"

#include <QList>
#include <QString>

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

namespace wire {

// A wire model is a struct with a static wireFields() that returns its field table.
template <class T>
concept Record = requires {
    T::wireFields();
};

// Only declared here, because the record codec below calls them while their bodies, in
// wire_fields.h, need the codecs. Code that uses a record codec needs that header too.
template <Record T> T read(const Json& object);
template <Record T> Json write(const T& record);

[[noreturn]] inline void fail(const char* expected, const Json& got) {
    throw ReadError(std::string("expected ") + expected + ", got " + kindName(got));
}

// Codec<M>: the strict reading and the writing of a member of type M. read() gets nullptr when
// the key is missing. The member kinds:
//   std::optional<QString>        text
//   std::optional<qint64>, <int>  integer (a JSON integer only; 3.0 is not one)
//   std::optional<double>         number (integer or real)
//   std::optional<bool>           boolean
//   std::optional<WireDateTime>   date-time (ISO-8601 text)
//   Json                          any (held as it came; a missing key holds null)
//   std::optional<R>              nested record R
//   QList<E>                      list of E (records, numbers, texts); null or missing: empty
template <class M> struct Codec;

// Reads one non-null value of kind E (list elements).
template <class E> E readValue(const Json& v) {
    // A Json element may be null and is kept so. For other kinds a null element leaves out empty
    // and is refused, since the list has no place for an absent element.
    if constexpr (std::is_same_v<E, Json>) {
        return v;
    } else {
        std::optional<E> out;
        Codec<std::optional<E>>::read(&v, out);
        if (!out)
            fail("a value", v);
        return std::move(*out);
    }
}

// Wrapping the element in an optional lets lists share the member codecs, so an element is written
// just as a member of its type.
template <class E> Json writeValue(const E& v) {
    if constexpr (std::is_same_v<E, Json>)
        return v;
    else
        return Codec<std::optional<E>>::write(std::optional<E>(v));
}

inline bool isAbsent(const Json* v) {
    return v == nullptr || v->is_null();
}

template <> struct Codec<std::optional<QString>> {
    static void read(const Json* v, std::optional<QString>& out) {
        if (isAbsent(v))
            return out.reset();
        if (!v->is_string())
            fail("text", *v);
        out = QString::fromStdString(v->get_ref<const std::string&>());
    }
    static Json write(const std::optional<QString>& m) {
        return m ? Json(m->toStdString()) : Json(nullptr);
    }
};

template <class I>
requires(std::integral<I> && !std::same_as<I, bool>) struct Codec<std::optional<I>> {
    static void read(const Json* v, std::optional<I>& out) {
        if (isAbsent(v))
            return out.reset();
        // Tested first, as is_number_integer() is true for unsigned values too. For int,
        // 2147483647 is taken and 2147483648 refused instead of wrapping.
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            if (u > std::uint64_t(std::numeric_limits<I>::max()))
                fail("integer in range", *v);
            out = I(u);
        } else if (v->is_number_integer()) {
            // Both bounds count: a Json built from a signed C++ integer can be positive in this
            // branch.
            const auto i = v->get<std::int64_t>();
            if (i < std::int64_t(std::numeric_limits<I>::min()) ||
                i > std::int64_t(std::numeric_limits<I>::max()))
                fail("integer in range", *v);
            out = I(i);
        } else {
            fail("integer", *v);
        }
    }
    static Json write(const std::optional<I>& m) { return m ? Json(*m) : Json(nullptr); }
};

template <> struct Codec<std::optional<double>> {
    static void read(const Json* v, std::optional<double>& out) {
        if (isAbsent(v))
            return out.reset();
        if (!v->is_number())
            fail("number", *v);
        // Integers are converted, so 3 reads as 3.0; past 2^53 the nearest double is taken.
        out = v->get<double>();
    }
    static Json write(const std::optional<double>& m) { return m ? Json(*m) : Json(nullptr); }
};

template <> struct Codec<std::optional<bool>> {
    static void read(const Json* v, std::optional<bool>& out) {
        if (isAbsent(v))
            return out.reset();
        if (!v->is_boolean())
            fail("boolean", *v);
        out = v->get<bool>();
    }
    static Json write(const std::optional<bool>& m) { return m ? Json(*m) : Json(nullptr); }
};

template <> struct Codec<std::optional<WireDateTime>> {
    static void read(const Json* v, std::optional<WireDateTime>& out) {
        if (isAbsent(v))
            return out.reset();
        if (!v->is_string())
            fail("date-time text", *v);
        // parse reports bad text as nullopt, which is also how an absent member looks, so the
        // check after it must throw to keep the two apart.
        out = WireDateTime::parse(std::string_view(v->get_ref<const std::string&>()));
        if (!out)
            throw ReadError("expected date-time text, got text that is not one");
    }
    static Json write(const std::optional<WireDateTime>& m) {
        return m ? Json(m->toIsoString().toStdString()) : Json(nullptr);
    }
};

template <> struct Codec<Json> {
    static void read(const Json* v, Json& out) { out = v ? *v : Json(nullptr); }
    static Json write(const Json& m) { return m; }
};

template <Record R> struct Codec<std::optional<R>> {
    static void read(const Json* v, std::optional<R>& out) {
        if (isAbsent(v))
            return out.reset();
        // The qualified name is needed: a plain read would find this codec's own member function.
        out = wire::read<R>(*v);
    }
    static Json write(const std::optional<R>& m) { return m ? wire::write(*m) : Json(nullptr); }
};

template <class E> struct Codec<QList<E>> {
    static void read(const Json* v, QList<E>& out) {
        // Cleared before the null test, so null also empties a list that already held elements.
        out.clear();
        if (isAbsent(v))
            return;
        if (!v->is_array())
            fail("list", *v);
        out.reserve(qsizetype(v->size()));
        size_t index = 0;
        for (const Json& element : *v) {
            try {
                out.append(readValue<E>(element));
            } catch (const ReadError& e) {
                // Each level puts its place in front of the message: a number as the id of the
                // second FAQ is reported as "listFAQ: [1]: id: expected text, got ...".
                throw ReadError("[" + std::to_string(index) + "]: " + e.what());
            }
            ++index;
        }
    }
    static Json write(const QList<E>& m) {
        // Starting from an array makes an empty list come out as [] and not as null.
        Json out = Json::array();
        for (const E& e : m)
            out.push_back(writeValue<E>(e));
        return out;
    }
};

} // namespace wire
