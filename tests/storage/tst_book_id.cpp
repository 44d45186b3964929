/*
 * Checks which ids BookId accepts as file names. Both ways in are tested on the same data: from()
 * throws an InvalidBookIdError that gives the reason, and parse() returns an empty optional. One
 * table holds ids that must be refused, the other holds close neighbours that must pass unchanged.
 */
#include "storage/book_id.h"
#include "storage/storage_errors.h"

#include <QTest>

class TstBookId : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each id would make the store name a file outside its folder, the folder itself or a file
    // of the app; the reason says which.
    void idsThatAreNotFileNamesAreRefused_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QString() << "empty";
        QTest::newRow("dot") << "."
                             << "names a directory";
        QTest::newRow("dot dot") << ".."
                                 << "names a directory";
        QTest::newRow("slash") << "../escape"
                               << "path separator";
        // Only a whole id of "." or ".." names a directory; here the slash is what gets reported.
        QTest::newRow("dot dot after a name") << "a/.."
                                              << "path separator";
        QTest::newRow("backslash") << "a\\b"
                                   << "path separator";
        // Put together from parts, because a plain C string would end at the NUL and leave just
        // "a".
        QTest::newRow("NUL") << QString("a") + QChar(u'\0') + "b"
                             << "NUL";
        // Too long for a file name: a bad id, not a full disk.
        QTest::newRow("300 characters") << QString(300, QLatin1Char('a')) << "longer";
        // The limit is 200 bytes, not characters, so this is the first length that is refused.
        QTest::newRow("201 bytes") << QString(201, QLatin1Char('a')) << "longer";
        // Each of these takes two bytes in UTF-8: 101 of them make 202 bytes, although the text
        // has only 101 characters.
        QTest::newRow("101 two-byte characters") << QString(101, QChar(u'\u00e9')) << "longer";
        // The database and its journals live beside the books; case-blind file systems too.
        QTest::newRow("database") << "velmora.db"
                                  << "names a file of the app";
        QTest::newRow("journal, other case") << "VELMORA.DB-journal"
                                             << "names a file of the app";
        QTest::newRow("write-ahead log") << "velmora.db-wal"
                                         << "names a file of the app";
        QTest::newRow("shared memory") << "velmora.db-shm"
                                       << "names a file of the app";
    }

    void idsThatAreNotFileNamesAreRefused() {
        QFETCH(QString, id);
        QFETCH(QString, reason);
        // Stays empty if from() does not throw, and then the check for the reason fails.
        QString said;
        try {
            BookId::from(id);
        } catch (const InvalidBookIdError& e) {
            said = QString::fromStdString(e.what());
        }
        QVERIFY2(said.contains(reason), qPrintable(said));
        QVERIFY(!BookId::parse(id));
    }

    // Ids that resemble refused ones: dots within a name, percent signs that must not be decoded,
    // and the database name with a further ending.
    void bookIdsAreKeptAsGiven_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "b1";
        QTest::newRow("space") << "buku 2";
        QTest::newRow("hidden name") << ".hidden";
        QTest::newRow("dots inside") << "a..b";
        QTest::newRow("encoded dots") << "%2e%2e";
        QTest::newRow("database name inside") << "velmora.db.bak";
        QTest::newRow("200 bytes") << QString(200, QLatin1Char('a'));
        // Exactly 200 bytes in UTF-8, the longest that is accepted.
        QTest::newRow("100 two-byte characters") << QString(100, QChar(u'\u00e9'));
    }

    void bookIdsAreKeptAsGiven() {
        QFETCH(QString, id);
        QCOMPARE(BookId::from(id).text(), id);
        const std::optional<BookId> parsed = BookId::parse(id);
        // Has to come before the dereference below, which is undefined on an empty optional.
        QVERIFY(parsed);
        QCOMPARE(parsed->text(), id);
    }
};

QTEST_GUILESS_MAIN(TstBookId)
#include "tst_book_id.moc"
