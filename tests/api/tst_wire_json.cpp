/*
 * Checks how JSON from the service becomes typed records and goes back to text, using the Item and
 * Page sample models. Reading is strict: tryRead reports a value of the wrong kind as no record,
 * and read throws a ReadError. Further tests fix the written form of records and dates, the kinds
 * kept when values pass to QML and back, and the lenient number reading of asInt. The last test
 * compares two ways to the same Page, through the whole document and straight from the text, and
 * demands that they agree.
 */
#include "api/api_client.h"
#include "api/json/as_int.h"
#include "api/json/wire_date_time.h"
#include "api/json/wire_fields.h"
#include "api/json/wire_result.h"
#include "api/json/wire_variant.h"
#include "sample_models.h"

#include <QTest>

using sample_models::Item;
using sample_models::Page;
using wire::Json;

// Lets asInt_data use the optional as a column type: QtTest stores cells by meta type, which has
// to be declared outside the class.
Q_DECLARE_METATYPE(std::optional<qint64>)

static_assert(wire::streamsLists<Page>, "a page reads its list element by element");

class TstWireJson : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void strictReading_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        // Kinds: a value of another kind anywhere makes the record unreadable.
        QTest::newRow("empty object") << QByteArray("{}") << true;
        // Also holds the mismatches that are allowed: a whole number for the real persen, text for
        // jumlahHalaman and a number for nama.
        QTest::newRow("all kinds") << QByteArray(R"({"id":"a","urutan":3,"persen":80,"isPin":true,
            "createdAt":"2024-01-02T03:04:05Z","keterangan":{"x":[1]},"icon":{"id":"i"},
            "banner":[{"id":"b"}],"halaman":[1,2],"jumlahHalaman":"12","nama":7,
            "durasiHari":30})") << true;
        // A null field reads like an absent one, whatever its kind.
        QTest::newRow("nulls everywhere") << QByteArray(R"({"id":null,"urutan":null,"icon":null,
            "banner":null,"halaman":null,"createdAt":null,"nama":null})")
                                          << true;
        // The parser keeps just the last value of a repeated key, so the reader never meets the
        // text "x".
        QTest::newRow("duplicate key: last wins")
            << QByteArray(R"({"urutan":"x","urutan":3})") << true;
        QTest::newRow("unknown keys ignored") << QByteArray(R"({"zzz":[{}],"id":"a"})") << true;
        // The kind decides, not the value: 3.0 is a real even though nothing is lost by taking it
        // as 3.
        QTest::newRow("real where integer") << QByteArray(R"({"urutan":3.0})") << false;
        QTest::newRow("text where integer") << QByteArray(R"({"urutan":"3"})") << false;
        // This is 2^64 - 1, above the signed 64-bit maximum of 9223372036854775807. Narrowing it
        // would wrap to -1, so it is refused.
        QTest::newRow("integer too large")
            << QByteArray(R"({"urutan":18446744073709551615})") << false;
        QTest::newRow("number where text") << QByteArray(R"({"id":5})") << false;
        QTest::newRow("text where number") << QByteArray(R"({"persen":"80"})") << false;
        QTest::newRow("number where boolean") << QByteArray(R"({"isPin":1})") << false;
        QTest::newRow("date not text") << QByteArray(R"({"createdAt":1700000000})") << false;
        QTest::newRow("date unparsable") << QByteArray(R"({"createdAt":"kemarin"})") << false;
        QTest::newRow("nested not object") << QByteArray(R"({"icon":"i"})") << false;
        QTest::newRow("nested field wrong") << QByteArray(R"({"icon":{"id":1}})") << false;
        QTest::newRow("list not list") << QByteArray(R"({"banner":{}})") << false;
        // Null stands for "absent" in a field, but a list has no absent elements, so there it is
        // an error.
        QTest::newRow("list element null") << QByteArray(R"({"banner":[null]})") << false;
        QTest::newRow("list element text") << QByteArray(R"({"banner":["b"]})") << false;
        QTest::newRow("number list with null") << QByteArray(R"({"halaman":[1,null]})") << false;
        QTest::newRow("number list with real") << QByteArray(R"({"halaman":[1,2.5]})") << false;
        // jumlahHalaman is read leniently: text that is no number leaves the field without a value
        // and the record stays readable.
        QTest::newRow("asInt never fails") << QByteArray(R"({"jumlahHalaman":"abc"})") << true;
        // nama takes text or a number; a list is beyond what its rule accepts.
        QTest::newRow("rule refuses") << QByteArray(R"({"nama":[1]})") << false;
        // durasiHari is checked although the written form of an Item, in writerKeepsOrderAndNulls,
        // has no such key.
        QTest::newRow("checked key wrong kind") << QByteArray(R"({"durasiHari":"30"})") << false;
        QTest::newRow("not an object") << QByteArray(R"([{"id":"a"}])") << false;
    }
    void strictReading() {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        const Json value = Json::parse(json.toStdString());
        QCOMPARE(wire::tryRead<Item>(value).has_value(), readable);
        // A bad element deep inside a list fails the whole page.
        const Json page = Json{{"totalData", 2}, {"payload", Json::array({Json::object(), value})}};
        // The empty object in front is readable by itself, so the value behind it decides, and the
        // reader must go past the first element to find it.
        QCOMPARE(wire::tryRead<Page>(page).has_value(), readable);
    }

    void absentFieldsAndDefaults() {
        // 42.9 loses its fraction and gives 42 below. The other keys are missing, which gives
        // empty optionals, empty lists, a null JSON value and, for nama, the default "-".
        const Item item = wire::read<Item>(Json::parse(R"({"id":"a","jumlahHalaman":42.9})"));
        QCOMPARE(item.id, QString("a"));
        QVERIFY(!item.urutan && !item.icon && !item.createdAt);
        QVERIFY(item.banner.isEmpty() && item.halaman.isEmpty());
        QVERIFY(item.keterangan.is_null());
        QCOMPARE(item.jumlahHalaman, qint64(42));
        QCOMPARE(item.nama, QString("-"));
        // The whole number 100 is accepted for a real field, and nama turns the number 7 into the
        // text "7".
        const Item numbers = wire::read<Item>(Json::parse(R"({"persen":100,"nama":7})"));
        QCOMPARE(numbers.persen, 100.0);
        QCOMPARE(numbers.nama, QString("7"));
    }

    void writerKeepsOrderAndNulls() {
        Item item;
        item.id = QStringLiteral("x");
        item.urutan = 3;
        item.persen = 12.5;
        item.createdAt = wire::WireDateTime::parse(QStringLiteral("2024-05-06T07:08:09Z"));
        // The keys are out of alphabetical order on purpose, so a writer that sorted them would
        // fail.
        item.keterangan = Json::parse(R"({"b":1,"a":2})");
        item.banner = {sample_models::Icon{QStringLiteral("b"), std::nullopt}};
        item.halaman = {1, 2};
        item.nama = QStringLiteral("n");
        // Compared as text, which shows key order and nulls. Fields without a value are written as
        // null, not left out, and the date gains three fraction digits although it was read
        // without any.
        QCOMPARE(QByteArray::fromStdString(wire::write(item).dump()),
                 QByteArray(R"({"id":"x","urutan":3,"persen":12.5,"isPin":null,)"
                            R"("createdAt":"2024-05-06T07:08:09.000Z","keterangan":{"b":1,"a":2},)"
                            R"("icon":null,"banner":[{"id":"b","originalName":null}],)"
                            R"("halaman":[1,2],"jumlahHalaman":null,"nama":"n"})"));
        // Write then read gives an equal record, dates included.
        QCOMPARE(wire::read<Item>(wire::write(item)), item);
    }

    void dateTimes_data() {
        QTest::addColumn<QString>("text");
        // The written form has three fraction digits, or six when the microseconds need them. It
        // ends in Z for an instant in UTC and has no suffix for local time.
        QTest::addColumn<QString>("written"); // empty: unreadable
        QTest::newRow("utc whole seconds") << "2024-01-02T03:04:05Z"
                                           << "2024-01-02T03:04:05.000Z";
        QTest::newRow("utc micros") << "2024-01-02T03:04:05.123456Z"
                                    << "2024-01-02T03:04:05.123456Z";
        // The last three digits are zero and are dropped, so .120000 becomes .120.
        QTest::newRow("micros zero") << "2024-01-02T03:04:05.120000Z"
                                     << "2024-01-02T03:04:05.120Z";
        // No zone in the text means local time, and that is kept: adding a Z would change the
        // instant wherever local time is not UTC.
        QTest::newRow("local stays local") << "2024-01-02T03:04:05.5"
                                           << "2024-01-02T03:04:05.500";
        QTest::newRow("date only") << "2024-02-29"
                                   << "2024-02-29T00:00:00.000";
        // 01:30 less two hours is 23:30 of the day before, which also changes the month and the
        // year.
        QTest::newRow("offset to utc") << "2024-01-01T01:30:00+02:00"
                                       << "2023-12-31T23:30:00.000Z";
        // A negative offset is added: 23:00 plus 1:30 is 00:30 of the next year. The offset is
        // also accepted without a colon.
        QTest::newRow("negative offset") << "2024-12-31T23:00:00-0130"
                                         << "2025-01-01T00:30:00.000Z";
        QTest::newRow("space separator") << "2024-01-02 03:04"
                                         << "2024-01-02T03:04:00.000";
        QTest::newRow("basic form") << "20240102T030405Z"
                                    << "2024-01-02T03:04:05.000Z";
        // The seventh digit is cut, not rounded; rounding would give .123457.
        QTest::newRow("seven digits cut") << "2024-01-02T03:04:05.1234567Z"
                                          << "2024-01-02T03:04:05.123456Z";
        // 2023 is no leap year. The day is refused and does not roll over to 1 March, while the
        // same day in 2024 is read above.
        QTest::newRow("bad day") << "2023-02-29"
                                 << "";
        QTest::newRow("bad hour") << "2024-01-02T25:00:00"
                                  << "";
        QTest::newRow("trailing text") << "2024-01-02T03:04:05Zx"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no digits after point") << "2024-01-02T03:04:05.Z"
                                               << "";
    }
    void dateTimes() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const auto parsed = wire::WireDateTime::parse(text);
        // An empty expected text marks a row that must not parse, so one column serves both kinds
        // of row.
        QCOMPARE(parsed.has_value(), !written.isEmpty());
        if (parsed) {
            QCOMPARE(parsed->toIsoString(), written);
            // The written text must parse to an equal value, so writing and reading a date again
            // changes nothing, not even whether it is local.
            QCOMPARE(wire::WireDateTime::parse(written), parsed);
        }
    }

    void instantsCompare() {
        // One microsecond past midnight UTC, while the second time, 01:00 at an offset of one
        // hour, is midnight itself; the difference is therefore 1.
        const auto a = wire::WireDateTime::parse(QStringLiteral("2024-01-01T00:00:00.000001Z"));
        const auto b = wire::WireDateTime::parse(QStringLiteral("2024-01-01T01:00:00+01:00"));
        QCOMPARE(a->toMicrosecondsSinceEpoch() - b->toMicrosecondsSinceEpoch(), 1);
        const QDateTime now = QDateTime::currentDateTime();
        const auto local = wire::WireDateTime::fromQDateTime(now);
        QVERIFY(!local.isUtc());
        // A QDateTime counts in milliseconds, so its value times 1000 must match exactly, with no
        // microseconds added.
        QCOMPARE(local.toMicrosecondsSinceEpoch(), now.toMSecsSinceEpoch() * 1000);
    }

    void qmlBoundaryKeepsKinds() {
        const Json value = Json::parse(
            R"({"teks":"ü","bulat":3,"real":3.0,"benar":true,"kosong":null,"daftar":[1,{"a":[]}]})");
        const QVariantMap map = wire::toVariant(value).toMap();
        QCOMPARE(map.value("teks").toString(), QString::fromUtf8("ü"));
        // The integer and the real have the same value, 3, and must still arrive as different
        // types; QML code would otherwise get a kind the service did not send.
        QCOMPARE(map.value("bulat").typeId(), QMetaType::LongLong);
        QCOMPARE(map.value("real").typeId(), QMetaType::Double);
        QCOMPARE(map.value("benar").typeId(), QMetaType::Bool);
        // An invalid QVariant stands for null. A missing key would look the same here, but the
        // lookup of every key on the way back shows that the entry is there.
        QVERIFY(!map.value("kosong").isValid());
        QCOMPARE(map.value("daftar").toList().size(), 2);
        // Back again: the same values (keys sorted, as QVariantMap keeps them).
        const Json back = wire::fromVariant(map);
        // Each value is looked up by its key, because comparing the documents in order would fail
        // on the sorted keys.
        for (const auto& [key, v] : value.items())
            QVERIFY2(back.at(key) == v, key.c_str());
    }

    void asInt_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<qint64>>("expected");
        // A typed empty value, so the rows without a result have the column's exact type.
        const std::optional<qint64> none;
        QTest::newRow("integer") << QByteArray("42") << std::optional<qint64>(42);
        QTest::newRow("real") << QByteArray("42.9") << std::optional<qint64>(42);
        // The fraction is cut towards zero: -3.5 gives -3, where rounding down would give -4. The
        // text form below follows the same rule.
        QTest::newRow("negative real") << QByteArray("-3.5") << std::optional<qint64>(-3);
        QTest::newRow("text") << QByteArray(R"("42")") << std::optional<qint64>(42);
        QTest::newRow("decimal text") << QByteArray(R"("42.9")") << std::optional<qint64>(42);
        QTest::newRow("negative decimal text")
            << QByteArray(R"("-3.5")") << std::optional<qint64>(-3);
        QTest::newRow("spaced text") << QByteArray(R"(" 7 ")") << std::optional<qint64>(7);
        // Text is not limited to plain digits: an exponent is understood, so "1e3" is 1000.
        QTest::newRow("exponent text") << QByteArray(R"("1e3")") << std::optional<qint64>(1000);
        QTest::newRow("word") << QByteArray(R"("abc")") << none;
        // Some number parsers accept this word as a real, but it has no integer value.
        QTest::newRow("NaN text") << QByteArray(R"("NaN")") << none;
        // Far outside the 64-bit range, where a plain C++ cast from double is undefined, so it has
        // to be caught before the conversion.
        QTest::newRow("huge real") << QByteArray("1e300") << none;
        // A boolean is not taken as 0 or 1.
        QTest::newRow("boolean") << QByteArray("true") << none;
        QTest::newRow("null") << QByteArray("null") << none;
        QTest::newRow("object") << QByteArray("{}") << none;
        QTest::newRow("empty text") << QByteArray(R"("")") << none;
    }
    void asInt() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(wire::asInt(Json::parse(json.toStdString())), expected);
    }

    // Reading the result from the text, its lists element by element, gives what reading the
    // whole document gives, and refuses what that refuses.
    void resultFromTextAgreesWithTheDocument_data() {
        QTest::addColumn<QByteArray>("body");
        // The plain case: two elements, the second with lists of its own, so nested lists are
        // covered as well.
        QTest::newRow("page") << QByteArray(
            R"({"result":{"totalData":2,"payload":[{"id":"a"},)"
            R"({"id":"b","banner":[{"id":"i"}],"halaman":[1,2]}]}})");
        QTest::newRow("empty body") << QByteArray();
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("no result") << QByteArray(R"({"ok":true})");
        QTest::newRow("result null") << QByteArray(R"({"result":null})");
        QTest::newRow("result a list") << QByteArray(R"({"result":[{"id":"a"}]})");
        QTest::newRow("not JSON") << QByteArray("<html>");
        // The text ends inside the first element, after a complete "id". What was read so far must
        // not come out as a short list.
        QTest::newRow("cut short") << QByteArray(R"({"result":{"payload":[{"id":"a"})");
        QTest::newRow("empty list") << QByteArray(R"({"result":{"payload":[]}})");
        // The first element is good, so the streaming reader has already taken it when the number
        // shows that the whole list is unreadable.
        QTest::newRow("list of a number") << QByteArray(R"({"result":{"payload":[{"id":"a"},2]}})");
        QTest::newRow("element breaks a rule")
            << QByteArray(R"({"result":{"payload":[{"id":"a"},{"id":3}]}})");
        QTest::newRow("list is an object") << QByteArray(R"({"result":{"payload":{"id":"a"}}})");
        // The last list wins, as in a parsed document: the second must replace the first, giving
        // "b" alone and not "a" and "b".
        QTest::newRow("list repeated")
            << QByteArray(R"({"result":{"payload":[{"id":"a"}],"payload":[{"id":"b"}]}})");
        // The later null must also clear the elements already collected from the first list.
        QTest::newRow("list repeated as null")
            << QByteArray(R"({"result":{"payload":[{"id":"a"}],"payload":null}})");
        // The second result replaces the first as a whole and is not merged with it, so the list
        // of the first must be gone.
        QTest::newRow("result repeated")
            << QByteArray(R"({"result":{"payload":[{"id":"a"}]},"result":{"totalData":1}})");
        // A key named "payload" counts just inside "result"; the reader has to know where it is,
        // not merely which key it met.
        QTest::newRow("list under another key")
            << QByteArray(R"({"meta":{"payload":[{"id":"x"}]},"result":{"payload":[{"id":"a"}]}})");
        QTest::newRow("envelope a list") << QByteArray(R"([{"result":{"payload":[{"id":"a"}]}}])");
        // 300 lists inside one another, placed in a field that takes any JSON value, so depth is
        // the one unusual thing about this body.
        QTest::newRow("nested too deep") << R"({"result":{"payload":[{"keterangan":)" +
                                                QByteArray(300, '[') + QByteArray(300, ']') +
                                                "}]}}";
    }
    void resultFromTextAgreesWithTheDocument() {
        QFETCH(QByteArray, body);
        // The reference answer: the body is parsed as a document, its result taken out, and the
        // Page read from that. It stays empty both when there is no result and when reading
        // throws.
        std::optional<Page> whole;
        try {
            if (const auto result = envelopeResult(body))
                whole = wire::read<Page>(*result);
        } catch (const wire::ReadError&) {
        }
        std::optional<Page> streamed;
        try {
            // The view points into body without copying it. The length is passed along, so the
            // text need not end at a zero byte and an empty body works too.
            streamed = wire::readResult<Page>(std::string_view(body.constData(), body.size()));
        } catch (const wire::ReadError&) {
        }
        // Both ways must accept or both must refuse. The rows do not say which, and the kind of
        // refusal is not compared.
        QCOMPARE(streamed.has_value(), whole.has_value());
        // A failed comparison above has already returned, so a value in whole means that streamed
        // holds one as well.
        if (whole) {
            QCOMPARE(streamed->totalData, whole->totalData);
            QVERIFY(streamed->payload == whole->payload);
        }
    }
};

QTEST_GUILESS_MAIN(TstWireJson)
#include "tst_wire_json.moc"
