/*
 * Checks three text functions by exact comparison, with no window, QML engine or registry
 * involved. Qt Test runs each slot ending in _data first, then calls the slot of the same name
 * without that ending once per row. QFETCH looks values up by column name and type, so a column
 * changed in one slot must change in its partner too.
 */
#include "shared/widget/book_text.h"
#include "shared/widget/year_input.h"

#include <QTest>

using namespace velmora;

// The pure rules behind the shared widgets: price text, category initials, year input.
class TstWidgetRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hargaTeks_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("shown");
        // The space before the word belongs to the expected text; QCOMPARE would fail without it.
        QTest::newRow("zero is free") << "0"
                                      << " Gratis";
        QTest::newRow("tokens") << "15"
                                << " 15";
        QTest::newRow("negative is free") << "-3"
                                          << " Gratis";
        QTest::newRow("unreadable is free") << "abc"
                                            << " Gratis";
        QTest::newRow("empty is free") << ""
                                       << " Gratis";
    }
    void hargaTeks() {
        QFETCH(QString, price);
        QFETCH(QString, shown);
        // The namespace is needed here: inside the class the bare name finds this test slot, which
        // takes no arguments.
        QCOMPARE(velmora::hargaTeks(price), shown);
    }

    void inisial_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // Only the first two words count: ilmu and komputer give IK, and terapan adds nothing.
        // Leading and repeated spaces must not produce empty words.
        QTest::newRow("three words, extra spaces") << "  ilmu   komputer  terapan "
                                                   << "IK";
        QTest::newRow("one word") << "sejarah"
                                  << "S";
        QTest::newRow("blank") << "   "
                               << "-";
        QTest::newRow("empty") << ""
                               << "-";
        // A run of mixed whitespace is one separator, so no empty word comes between the S and the
        // R.
        QTest::newRow("tab and newline separate words") << "seni\t\nrupa"
                                                        << "SR";
        // A base letter with a combining mark stays one character.
        QTest::newRow("combining mark")
            << QString::fromUtf8("e\xCC\x81tika umum") << QString::fromUtf8("E\xCC\x81U");
        // This emoji takes two QChars in UTF-16, so taking just the first would leave half a
        // character. The expected literal is split before B because B is a hex digit and would
        // otherwise be read as part of the \x9A escape.
        QTest::newRow("emoji keeps its pair") << QString::fromUtf8("\xF0\x9F\x93\x9A buku")
                                              << QString::fromUtf8("\xF0\x9F\x93\x9A"
                                                                   "B");
    }
    void inisial() {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(kategoriInisial(name), initials);
    }

    void yearEdit_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // The current year is fixed at 2025 for this table.
        QTest::newRow("partial year accepted") << "20"
                                               << "202"
                                               << "202";
        QTest::newRow("current year accepted") << "202"
                                               << "2025"
                                               << "2025";
        // A refused edit returns the earlier text: 2026 is above 2025, so 202 stays.
        QTest::newRow("next year refused") << "202"
                                           << "2026"
                                           << "202";
        QTest::newRow("letters dropped") << "19"
                                         << "19abc"
                                         << "19";
        // Letters are removed before the year is judged: 19a84 becomes 1984, which is within the
        // bound.
        QTest::newRow("pasted with a letter") << ""
                                              << "19a84"
                                              << "1984";
        // The cut comes before the comparison with the current year: 20245 becomes 2024 and
        // passes, while the full number would be over 2025.
        QTest::newRow("pasted five digits cut to four") << ""
                                                        << "20245"
                                                        << "2024";
        // Cutting does not rescue this one: 9999 is still above 2025, so the field keeps its 1.
        QTest::newRow("five digits over the bound refused") << "1"
                                                            << "99999"
                                                            << "1";
        QTest::newRow("clearing allowed") << "2024"
                                          << ""
                                          << "";
        QTest::newRow("only letters clear nothing") << ""
                                                    << "abc"
                                                    << "";
        // The bound works on the number, 12, but the text is kept as typed with its zeros. There
        // is no lower limit.
        QTest::newRow("leading zeros read as a small year") << ""
                                                            << "0012"
                                                            << "0012";
    }
    void yearEdit() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QCOMPARE(applyYearEdit(before, typed, 2025), after);
    }
};

QTEST_MAIN(TstWidgetRules)
#include "tst_widget_rules.moc"
