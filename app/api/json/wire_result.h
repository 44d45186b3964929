#pragma once

#include "api/json/wire_fields.h"

#include <QList>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// Reading the "result" of an answer's text straight into its record. A record's own lists of
// records (a catalogue page's "payload") are read one element at a time as the parser passes
// them, so a large answer never stands as a whole document beside its records: the document
// takes about four times the text.
namespace wire {

// The reader of a record type by its table: the parser the client uses unless told otherwise.
template <Record T> struct ReadRecord {
    T operator()(const Json& result) const { return read<T>(result); }
};

namespace detail {

template <class M> struct RecordList : std::false_type {};
template <Record E> struct RecordList<QList<E>> : std::true_type { using Element = E; };

// A table entry whose member is a list of records read by the strict codec.
template <class Entry> struct StreamedEntry : std::false_type {};
template <class T, class M>
struct StreamedEntry<Field<T, M, Strict>> : std::bool_constant<RecordList<M>::value> {};

template <class Entry> struct CustomEntry : std::false_type {};
template <class Reader, class Writer>
struct CustomEntry<Custom<Reader, Writer>> : std::true_type {};

template <class Table> struct TableTraits;
template <class... Entries> struct TableTraits<std::tuple<Entries...>> {
    // A custom entry may read any key (a streamed list would look empty to it).
    static constexpr bool streamable =
        (StreamedEntry<Entries>::value || ...) && !(CustomEntry<Entries>::value || ...);
};

template <class T> using TableOf = decltype(T::wireFields());

// Calls f(index, entry) for each entry of a table that is a streamed list.
template <class Table, class F> void forEachList(const Table& table, F&& f) {
    std::apply(
        [&](const auto&... entry) {
            std::size_t index = 0;
            (
                [&] {
                    if constexpr (StreamedEntry<std::decay_t<decltype(entry)>>::value)
                        f(index, entry);
                    ++index;
                }(),
                ...);
        },
        table);
}

} // namespace detail

// Whether readResult streams T's lists (T has lists of records and no custom entry).
template <Record T>
inline constexpr bool streamsLists = detail::TableTraits<detail::TableOf<T>>::streamable;

// The record of an answer's text, as read<T> reads the envelope's "result": {} for an empty
// text, null, {} or an absent or null "result"; nullopt when the text is not JSON, not an object
// or "result" is not an object, or nests deeper than kMaxDepth. Throws ReadError as read<T> does.
template <Record T> std::optional<T> readResult(std::string_view text) {
    if (text.empty())
        return read<T>(Json::object());
    if (nestsDeeperThan(text, kMaxDepth))
        return std::nullopt;
    const auto table = T::wireFields();
    constexpr std::size_t kNone = std::tuple_size_v<decltype(table)>;
    T lists{};                            // the lists read from the text
    std::array<bool, kNone> streamed{};   // which of them were
    std::size_t reading = kNone;          // the one being read
    std::array<Json::value_t, 3> kinds{}; // containers at depth 0 (the envelope) to 2
    std::array<std::string, 3> keys;      // the key each of them stands under

    const auto entryFor = [&](const std::string& key) {
        std::size_t found = kNone;
        detail::forEachList(table, [&](std::size_t i, const auto& entry) {
            if (key == entry.key)
                found = i;
        });
        return found;
    };
    const auto drop = [&](std::size_t which) { // a repeated key replaces the first value
        detail::forEachList(table, [&](std::size_t i, const auto& entry) {
            if (i == which || which == kNone) {
                (lists.*(entry.member)).clear();
                streamed[i] = false;
            }
        });
    };
    const auto append = [&](std::size_t which, const Json& element) {
        detail::forEachList(table, [&](std::size_t i, const auto& entry) {
            if (i != which)
                return;
            auto& list = lists.*(entry.member);
            using Element = typename detail::RecordList<std::decay_t<decltype(list)>>::Element;
            try {
                list.append(readValue<Element>(element));
            } catch (const ReadError& e) {
                throw ReadError(std::string(entry.key) + ": [" + std::to_string(list.size()) +
                                "]: " + e.what());
            }
        });
    };
    const auto inResult = [&] {
        return kinds[0] == Json::value_t::object && kinds[1] == Json::value_t::object &&
               keys[1] == "result";
    };

    Json parsed;
    if constexpr (streamsLists<T>) {
        // Depth 0 is the envelope, 1 "result", 2 its members, 3 the elements of its lists.
        const auto callback = [&](int depth, Json::parse_event_t event, Json& value) {
            using Event = Json::parse_event_t;
            if (event == Event::key && (depth == 1 || depth == 2)) {
                keys[std::size_t(depth)] = value.get<std::string>();
                if (depth == 1 && keys[1] == "result")
                    drop(kNone);
                else if (depth == 2 && inResult() && entryFor(keys[2]) != kNone)
                    drop(entryFor(keys[2]));
            } else if ((event == Event::object_start || event == Event::array_start) &&
                       depth <= 2) {
                kinds[std::size_t(depth)] =
                    event == Event::object_start ? Json::value_t::object : Json::value_t::array;
                if (depth == 2 && event == Event::array_start && inResult()) {
                    reading = entryFor(keys[2]);
                    if (reading != kNone)
                        streamed[reading] = true;
                }
            } else if (event == Event::array_end && depth == 2) {
                reading = kNone;
            } else if (event == Event::object_end && depth == 3 && reading != kNone) {
                append(reading, value);
                return false; // read: the document does not keep it
            }
            return true;
        };
        parsed = Json::parse(text, callback, /*allow_exceptions=*/false);
    } else {
        parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    }
    if (parsed.is_discarded())
        return std::nullopt;
    if (parsed.is_null() || (parsed.is_object() && parsed.empty()))
        return read<T>(Json::object());
    if (!parsed.is_object())
        return std::nullopt;
    const auto it = parsed.find("result");
    if (it == parsed.end() || it->is_null())
        return read<T>(Json::object());
    if (!it->is_object())
        return std::nullopt;
    // The rest of the record. A streamed list's key holds what was not read above (elements
    // that are not objects), which read<T> refuses as it would have with the whole list.
    T record = read<T>(*it);
    detail::forEachList(table, [&](std::size_t i, const auto& entry) {
        if (streamed[i])
            record.*(entry.member) = std::move(lists.*(entry.member));
    });
    return record;
}

} // namespace wire
