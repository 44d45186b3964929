/*
 * Checks that a struct's wireFields() table turns its members into JSON keys spelt like the
 * members, and turns such JSON back into the same values. Two local structs supply the tables: a
 * small one that mixes both macros, and a wide one that fills a single WIRE_KEYS list. The tests
 * go through wire::write and wire::read, and use keysOf to look at key order apart from the
 * values.
 */
#include "api/json/wire_fields.h"

#include <QTest>

using wire::Json;

namespace {

// A few members, one of them with a rule: keys are the members' names, in table order.
struct Small {
    std::optional<QString> nama;
    std::optional<qint64> urutan;
    std::optional<bool> aktif;
    static auto wireFields() {
        // WIRE_KEYS and WIRE_FIELD entries can be mixed as arguments of one wire::fields call;
        // here a lone key stands on each side of a WIRE_FIELD entry. The order of the arguments is
        // the key order the test expects.
        return wire::fields(WIRE_KEYS(Small, nama), WIRE_FIELD(Small, urutan),
                            WIRE_KEYS(Small, aktif));
    }
};

// As many members as one WIRE_KEYS list takes.
struct Widest {
    // The numbers run without a gap and with two digits, because the test builds its keys from a
    // counter: m01 to m80.
    std::optional<qint64> m01;
    std::optional<qint64> m02;
    std::optional<qint64> m03;
    std::optional<qint64> m04;
    std::optional<qint64> m05;
    std::optional<qint64> m06;
    std::optional<qint64> m07;
    std::optional<qint64> m08;
    std::optional<qint64> m09;
    std::optional<qint64> m10;
    std::optional<qint64> m11;
    std::optional<qint64> m12;
    std::optional<qint64> m13;
    std::optional<qint64> m14;
    std::optional<qint64> m15;
    std::optional<qint64> m16;
    std::optional<qint64> m17;
    std::optional<qint64> m18;
    std::optional<qint64> m19;
    std::optional<qint64> m20;
    std::optional<qint64> m21;
    std::optional<qint64> m22;
    std::optional<qint64> m23;
    std::optional<qint64> m24;
    std::optional<qint64> m25;
    std::optional<qint64> m26;
    std::optional<qint64> m27;
    std::optional<qint64> m28;
    std::optional<qint64> m29;
    std::optional<qint64> m30;
    std::optional<qint64> m31;
    std::optional<qint64> m32;
    std::optional<qint64> m33;
    std::optional<qint64> m34;
    std::optional<qint64> m35;
    std::optional<qint64> m36;
    std::optional<qint64> m37;
    std::optional<qint64> m38;
    std::optional<qint64> m39;
    std::optional<qint64> m40;
    std::optional<qint64> m41;
    std::optional<qint64> m42;
    std::optional<qint64> m43;
    std::optional<qint64> m44;
    std::optional<qint64> m45;
    std::optional<qint64> m46;
    std::optional<qint64> m47;
    std::optional<qint64> m48;
    std::optional<qint64> m49;
    std::optional<qint64> m50;
    std::optional<qint64> m51;
    std::optional<qint64> m52;
    std::optional<qint64> m53;
    std::optional<qint64> m54;
    std::optional<qint64> m55;
    std::optional<qint64> m56;
    std::optional<qint64> m57;
    std::optional<qint64> m58;
    std::optional<qint64> m59;
    std::optional<qint64> m60;
    std::optional<qint64> m61;
    std::optional<qint64> m62;
    std::optional<qint64> m63;
    std::optional<qint64> m64;
    std::optional<qint64> m65;
    std::optional<qint64> m66;
    std::optional<qint64> m67;
    std::optional<qint64> m68;
    std::optional<qint64> m69;
    std::optional<qint64> m70;
    std::optional<qint64> m71;
    std::optional<qint64> m72;
    std::optional<qint64> m73;
    std::optional<qint64> m74;
    std::optional<qint64> m75;
    std::optional<qint64> m76;
    std::optional<qint64> m77;
    std::optional<qint64> m78;
    std::optional<qint64> m79;
    std::optional<qint64> m80;
    static auto wireFields() {
        return wire::fields(WIRE_KEYS(
            Widest, m01, m02, m03, m04, m05, m06, m07, m08, m09, m10, m11, m12, m13, m14, m15, m16,
            m17, m18, m19, m20, m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33,
            m34, m35, m36, m37, m38, m39, m40, m41, m42, m43, m44, m45, m46, m47, m48, m49, m50,
            m51, m52, m53, m54, m55, m56, m57, m58, m59, m60, m61, m62, m63, m64, m65, m66, m67,
            m68, m69, m70, m71, m72, m73, m74, m75, m76, m77, m78, m79, m80));
    }
};

// Keeps the order in which the object walks its own keys, without sorting, so the result shows the
// order of writing.
QStringList keysOf(const Json& object) {
    QStringList out;
    for (const auto& [key, value] : object.items())
        out << QString::fromStdString(key);
    return out;
}

} // namespace

// The field tables' key list: each member once, under its own name, in the order given.
class TstWireKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesEachMemberInOrder() {
        const Small small{QStringLiteral("a"), 2, true};
        const Json json = wire::write(small);
        // The expected order isn't alphabetical: a JSON type that sorted its keys would give
        // aktif, nama, urutan and fail here.
        QCOMPARE(keysOf(json), (QStringList{"nama", "urutan", "aktif"}));
        const Small back = wire::read<Small>(json);
        QCOMPARE(back.nama, small.nama);
        QCOMPARE(back.urutan, small.urutan);
        QCOMPARE(back.aktif, small.aktif);
    }

    // The longest list the macro expands: every member is read and written, none dropped.
    void takesItsLimitOfMembers() {
        Json json = Json::object();
        QStringList expected;
        for (int i = 1; i <= 80; ++i) {
            // Pads to two digits with zeros: 7 gives m07 and 40 gives m40. The value stored under
            // a key equals its number, so a value read into the wrong member shows.
            const QString key = QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0'));
            json[key.toStdString()] = i;
            expected << key;
        }
        const Widest widest = wire::read<Widest>(json);
        // First, middle and last member are checked by name; the others are covered by comparing
        // the written object as a whole.
        QCOMPARE(widest.m01, std::optional<qint64>(1));
        QCOMPARE(widest.m40, std::optional<qint64>(40));
        QCOMPARE(widest.m80, std::optional<qint64>(80));
        const Json out = wire::write(widest);
        QCOMPARE(keysOf(out), expected);
        // Adds the values to the check, which the key lists leave out.
        QVERIFY(out == json);
    }
};

// Defines main() and runs the private slots in order of declaration. The .moc include is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstWireKeys)
#include "tst_wire_keys.moc"
