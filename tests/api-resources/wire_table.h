#pragma once

// Helpers of the table-driven wire-model tests: read a JSON text with a model's reader, and
// compare what came out with an expected JSON text where only the expected keys count.

#include "api/json/wire_fields.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTest>

#include <functional>

namespace wire_table {

using wire::Json;

// Reads a JSON text and renders the record as JSON: its writer where it has one, otherwise a
// rendering that the test supplies. Throws wire::ReadError when the record is refused.
using Reader = std::function<Json(const Json&)>;

template <class T> Reader written() {
    return [](const Json& j) { return wire::write(wire::read<T>(j)); };
}

inline Json parse(const QByteArray& text) {
    return Json::parse(text.toStdString());
}

// The path of a mismatch: `step`, then the path below it after a dot.
inline std::string within(std::string step, const std::string& below) {
    if (!below.empty())
        step.append(".").append(below);
    return step;
}

// True when `actual` holds every key of `expected` with the same value; nested objects are
// compared the same way, lists element by element, anything else exactly.
inline bool matches(const Json& actual, const Json& expected, std::string& where) {
    if (expected.is_object()) {
        if (!actual.is_object())
            return false;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const auto found = actual.find(it.key());
            if (found == actual.end() || !matches(*found, it.value(), where)) {
                where = within(it.key(), where);
                return false;
            }
        }
        return true;
    }
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size())
            return false;
        for (size_t i = 0; i < expected.size(); ++i) {
            if (!matches(actual[i], expected[i], where)) {
                where = within(std::string("[").append(std::to_string(i)).append("]"), where);
                return false;
            }
        }
        return true;
    }
    return actual == expected;
}

// Runs one row: `expected` empty means the reader must refuse the input.
inline void check(const Reader& reader, const QByteArray& input, const QByteArray& expected) {
    const Json in = parse(input);
    if (expected.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(wire::ReadError, reader(in));
        return;
    }
    Json out;
    try {
        out = reader(in);
    } catch (const wire::ReadError& e) {
        QFAIL(qPrintable(QStringLiteral("refused: ") + QString::fromUtf8(e.what())));
    }
    std::string where;
    if (!matches(out, parse(expected), where))
        QFAIL(qPrintable(
            QStringLiteral("at %1: got %2")
                .arg(QString::fromStdString(where), QString::fromStdString(out.dump()))));
}

// The keys of a written record, in order, joined by ",".
inline QString keysOf(const Json& object) {
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys << QString::fromStdString(it.key());
    return keys.join(u',');
}

} // namespace wire_table
