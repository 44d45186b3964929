/*
 * Runs the local database helper, and the book and starred-page functions built on it, against
 * real SQLite files in a temporary folder. Each test gets a new helper, and the file is opened by
 * the first call that needs it, not by the constructor. The calls are coroutines; waitTask runs
 * one to its end and passes on its result or its exception, so the statements of a test take
 * effect in the order written. Tests about what lasts drop the helper and open a second one on the
 * same folder.
 */
#include "sql/buku_sqlite.h"
#include "sql/sql_helper.h"

#include "wait_task.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

// Declared before the first test table uses it (a Release build needs it there).
Q_DECLARE_METATYPE(SQLParam)

namespace {

QStringList g_messages;
// Records without passing anything on, so messages stay out of the test log until the handler
// before it is put back.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_messages << message;
}

// The expiry is a parameter because it decides whether two rows are equal: tests that compare
// whole rows must hand in the same value, not ask the clock twice.
ModelBukuSql row(const QString& idBuku, const QString& idUser, wire::WireDateTime expired) {
    ModelBukuSql model;
    model.idBuku = idBuku;
    model.idUser = idUser;
    model.lastPageSeen = 1;
    model.totalPages = 240;
    model.expired = expired;
    model.status = QStringLiteral("Belum Dibaca");
    model.judul = QStringLiteral("Laskar Pelangi");
    model.penulis = QStringLiteral("Penulis");
    model.tipe = QString();
    return model;
}

// Reads the statement SQLite stored for a table; a table that doesn't exist gives an empty string.
QString schemaOf(sqlite3* db, const QString& table) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = ?", -1, &statement, nullptr);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), -1, SQLITE_TRANSIENT);
    QString sql;
    // The text belongs to the statement and is gone once that is finalized, so it is copied into
    // the QString first.
    if (sqlite3_step(statement) == SQLITE_ROW)
        sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // A statement left open would keep the connection from closing when the helper is dropped.
    sqlite3_finalize(statement);
    return sql;
}

} // namespace

class TstLocalDatabase : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_dir;
    // Tests that reopen the file reset this first; init makes a new helper for the next test.
    std::unique_ptr<SQLHelper> m_db;

private Q_SLOTS:
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        // The folder isn't created here and its path has a space in it: the helper must make the
        // missing folders itself before SQLite can create the file.
        m_dir = m_root->path() + "/Application Support/velmora";
        const QString dir = m_dir;
        m_db = std::make_unique<SQLHelper>([dir] { return dir; });
    }

    // The text is compared to the last space because SQLite keeps it in the file. An existing
    // table is left as it is by IF NOT EXISTS, so an edited statement reaches new files only.
    void tableStatementsAreExact() {
        QCOMPARE(SQLHelper::createTableStatement("buku"),
                 "CREATE TABLE IF NOT EXISTS buku(\n"
                 "      id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
                 "      id_buku TEXT NOT NULL,\n"
                 "      id_user TEXT NOT NULL,\n"
                 "      last_page_seen INTEGER,\n"
                 "      total_pages INTEGER NOT NULL,\n"
                 "      expired DATE,\n"
                 "      status TEXT DEFAULT \"Belum Dibaca\",\n"
                 "      asset_sampul_path TEXT,\n"
                 "      asset_buku_path TEXT,\n"
                 "      judul TEXT NOT NULL,\n"
                 "      penulis TEXT NOT NULL,\n"
                 "      tipe TEXT NOT NULL\n"
                 "    )");
        QCOMPARE(SQLHelper::createTableStatement("buku_halaman_bintang"),
                 "CREATE TABLE IF NOT EXISTS buku_halaman_bintang(\n"
                 "      id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
                 "      id_buku TEXT NOT NULL,\n"
                 "      id_user TEXT NOT NULL,\n"
                 "      halaman INTEGER NOT NULL\n"
                 "    )");
    }

    void firstOpeningCreatesTheFileOnce() {
        g_messages.clear();
        const auto previous = qInstallMessageHandler(recordMessage);
        // The first call on a new helper: it creates the file and the tables, and a table without
        // rows gives an empty list, not an error.
        QCOMPARE(waitTask(getBukuSQLite("u1", *m_db)), QList<ModelBukuSql>());
        // The connection belongs to the helper, so this pointer is of no use after the reset
        // below.
        sqlite3* db = waitTask(m_db->db());
        const QString path = m_dir + "/velmora.db";
        QVERIFY(QFile::exists(path));
        // SQLite keeps the statement as issued, without its "IF NOT EXISTS".
        for (const QString table : {"buku", "buku_halaman_bintang"})
            QCOMPARE(schemaOf(db, table),
                     SQLHelper::createTableStatement(table).remove(" IF NOT EXISTS"));
        QVERIFY(g_messages.contains("Creating database tables..."));
        QVERIFY(g_messages.contains("Database path: " + path));
        QVERIFY(g_messages.contains("Database opened successfully at: " + path));

        // This row shows that the second helper opens the same file and doesn't start an empty
        // one.
        waitTask(insertBukuSQLite(row("b1", "u1", wire::WireDateTime::currentUtc()), *m_db));
        m_db.reset();
        // Forgets the first opening's messages, so the check for "Creating database tables..."
        // speaks of the second opening alone.
        g_messages.clear();
        const QString dir = m_dir;
        SQLHelper again([dir] { return dir; });
        QCOMPARE(waitTask(getBukuSQLite("u1", again)).size(), 1);
        qInstallMessageHandler(previous);
        QVERIFY(!g_messages.contains("Creating database tables..."));
        // A new SQLite file has user_version 0, so reading 1 shows that the helper wrote it and
        // that it outlived the reopening.
        sqlite3_stmt* version = nullptr;
        sqlite3_prepare_v2(waitTask(again.db()), "PRAGMA user_version", -1, &version, nullptr);
        QCOMPARE(sqlite3_step(version), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(version, 0), 1);
        sqlite3_finalize(version);
    }

    void genericOperations() {
        // Leaves out last_page_seen, expired and status: the first two may be null and the last
        // has a default, which the read below checks.
        const qint64 first = waitTask(m_db->insert({"buku",
                                                    SqlValues{{"id_buku", "b1"},
                                                              {"id_user", "u1"},
                                                              {"total_pages", 3},
                                                              {"judul", "J"},
                                                              {"penulis", "P"},
                                                              {"tipe", ""}},
                                                    std::nullopt,
                                                    {}}));
        // The same values again: only the id is unique in this table, so a second row is stored
        // and gets an id of its own.
        const qint64 second = waitTask(m_db->insert({"buku",
                                                     SqlValues{{"id_buku", "b1"},
                                                               {"id_user", "u1"},
                                                               {"total_pages", 3},
                                                               {"judul", "J"},
                                                               {"penulis", "P"},
                                                               {"tipe", ""}},
                                                     std::nullopt,
                                                     {}}));
        QVERIFY(first != second);
        const auto rows = waitTask(m_db->read({"buku", std::nullopt, "id_buku = ?", {"b1"}}));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value("status"), QVariant("Belum Dibaca"));
        QVERIFY(rows[0].value("last_page_seen").isNull());
        QCOMPARE(waitTask(m_db->read({"buku", std::nullopt, "id_buku = ?", {"none"}})).size(), 0);
        // Without a condition the read covers the whole table, here both rows.
        QCOMPARE(waitTask(m_db->read({"buku", std::nullopt, std::nullopt, {}})).size(), 2);
        // The two rows differ only in their id, so deleting by it removes one; the result is the
        // number of rows deleted.
        QCOMPARE(waitTask(m_db->deleteRows({"buku", std::nullopt, "id = ?", {first}})), 1);
    }

    // Values are bound and column names come from a fixed list: input never changes the SQL.
    void statementsCannotBeInjected_data() {
        QTest::addColumn<SQLParam>("param");
        QTest::addColumn<bool>("insert");
        // A row of values is required: without one the call throws and doesn't fall back to a row
        // of defaults.
        QTest::newRow("insert without values") << SQLParam{"buku", std::nullopt, {}, {}} << true;
        QTest::newRow("update without values")
            << SQLParam{"buku", std::nullopt, "id_user = ?", {"u1"}} << false;
        // Pasted into an update, this name would read SET status = 'x', judul = ? and change two
        // columns with valid SQL. It must be refused as a name, since binding protects values
        // only.
        QTest::newRow("column name carrying SQL")
            << SQLParam{"buku", SqlValues{{"status = 'x', judul", "y"}}, "id_user = ?", {"u1"}}
            << false;
        QTest::newRow("unknown table")
            << SQLParam{"buku; DROP TABLE buku", SqlValues{{"judul", "y"}}, {}, {}} << true;
    }

    void statementsCannotBeInjected() {
        QFETCH(SQLParam, param);
        QFETCH(bool, insert);
        // A row that the refused statements would have hit; it must come back unchanged.
        waitTask(insertBukuSQLite(row("b1", "u1", wire::WireDateTime::currentUtc()), *m_db));
        if (insert)
            QVERIFY_THROWS_EXCEPTION(SqlError, waitTask(m_db->insert(param)));
        else
            QVERIFY_THROWS_EXCEPTION(SqlError, waitTask(m_db->update(param)));
        const auto rows = waitTask(getBukuSQLite("u1", *m_db));
        QCOMPARE(rows.size(), 1);
        // The expiry came from the clock, so it is taken from the row read back; every other field
        // is compared with a newly built row.
        QCOMPARE(rows[0], row("b1", "u1", rows[0].expired));

        // Put between quotes in the SQL this would read id_buku = 'x' OR '1'='1', which is true
        // for every row. Bound as a value it is just an id no book has, so the update changes 0
        // rows and the lookup finds none.
        const QString hostile = "x' OR '1'='1";
        QCOMPARE(waitTask(updateBukuSQLite(hostile, "u1", {{"status", "Selesai Dibaca"}}, *m_db)),
                 0);
        QCOMPARE(waitTask(getOneBukuSQLite(hostile, "u1", *m_db)), std::nullopt);
    }

    void bookRowsRoundTrip_data() {
        QTest::addColumn<QString>("expired");
        // The three forms differ in what could get lost: six digits of a second and the Z here,
        // then a trailing zero in .120 without a zone, then a fraction of .000.
        QTest::newRow("UTC with microseconds") << "2026-12-23T08:15:30.123456Z";
        QTest::newRow("local with milliseconds") << "2026-12-23T08:15:30.120";
        QTest::newRow("local, whole second") << "2027-01-01T00:00:00.000";
    }

    void bookRowsRoundTrip() {
        QFETCH(QString, expired);
        ModelBukuSql model = row("b1", "u1", *wire::WireDateTime::parse(expired));
        model.assetSampulPath = "/cache/b1.png";
        model.assetBukuPath = "/support/b1.vlb";
        model.tipe = "sewa";
        waitTask(insertBukuSQLite(model, *m_db));
        const auto stored = waitTask(getOneBukuSQLite("b1", "u1", *m_db));
        QVERIFY(stored);
        QCOMPARE(*stored, model);
        // Compares the written form as well, so a zone added or a digit dropped on the way through
        // the table would show.
        QCOMPARE(stored->expired.toIsoString(), expired);
        const SqlValues json = model.toJson();
        QStringList keys;
        for (const auto& [key, value] : json)
            keys << key;
        // The order counts as well as the names, and id is missing because the database assigns
        // it.
        QCOMPARE(keys, QStringList({"id_buku", "id_user", "last_page_seen", "total_pages",
                                    "expired", "status", "asset_sampul_path", "asset_buku_path",
                                    "judul", "penulis", "tipe"}));
    }

    // Nothing stops a member from having two rows for one book. The lookup of one returns the
    // earlier row, while an update or a list covers both; rows of other members stay out of it.
    void duplicatesAndOtherMembers() {
        ModelBukuSql a =
            row("b1", "u1", *wire::WireDateTime::parse(QStringLiteral("2026-01-01T00:00:00.000Z")));
        ModelBukuSql b = a;
        b.judul = "Second";
        waitTask(insertBukuSQLite(a, *m_db));
        waitTask(insertBukuSQLite(b, *m_db));
        waitTask(insertBukuSQLite(row("b2", "u2", a.expired), *m_db));
        QCOMPARE(waitTask(getOneBukuSQLite("b1", "u1", *m_db))->judul, "Laskar Pelangi");
        // The result counts the rows changed: both copies of b1, but not u2's b2.
        QCOMPARE(waitTask(updateBukuSQLite(
                     "b1", "u1", {{"last_page_seen", 12}, {"status", "Belum Selesai"}}, *m_db)),
                 2);
        const auto mine = waitTask(getBukuSQLite("u1", *m_db));
        QCOMPARE(mine.size(), 2);
        // The second copy is checked because the lookup above returned only the first; an update
        // that stopped after one row would leave a 1 here.
        QCOMPARE(mine[1].lastPageSeen, 12);
        QCOMPARE(mine[1].status, "Belum Selesai");
        QCOMPARE(waitTask(getBukuSQLite("u3", *m_db)), QList<ModelBukuSql>());

        // An update may also bring the expiry as a QDateTime. It must be stored in the form the
        // model parses: 4:05:06 and 789 ms in UTC comes back as 04:05:06.789Z.
        const QDateTime end(QDate(2027, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
        waitTask(updateBukuSQLite("b2", "u2", {{"expired", end}}, *m_db));
        QCOMPARE(waitTask(getOneBukuSQLite("b2", "u2", *m_db))->expired.toIsoString(),
                 "2027-02-03T04:05:06.789Z");
    }

    // All of a transaction stays, or none of it: a statement that fails takes the earlier ones
    // with it, and the helper works on afterwards.
    void transactionKeepsAllOrNothing() {
        const wire::WireDateTime expired = wire::WireDateTime::currentUtc();
        // The captures live in this function object, not in the coroutine's frame, so the object
        // has to outlive the task it starts. It is moved into transaction for that time.
        std::function<QCoro::Task<>()> failing = [this, expired]() -> QCoro::Task<> {
            // Named first: GCC 12 mishandles braced temporaries inside co_await.
            const QVariantMap judul{{"judul", "Diubah"}};
            // This fails as the third step, after an insert and an update have gone through, so
            // there is something to roll back.
            SQLParam unknownColumn{"buku", SqlValues{{"no_such_column", 1}}, std::nullopt, {}};
            co_await insertBukuSQLite(row("b1", "u1", expired), *m_db);
            co_await updateBukuSQLite("b1", "u1", judul, *m_db);
            co_await m_db->update(std::move(unknownColumn));
        };
        QVERIFY_THROWS_EXCEPTION(SqlError, waitTask(m_db->transaction(std::move(failing))));
        // Empty, so the insert was undone too, and the read itself shows that the helper still
        // works.
        QCOMPARE(waitTask(getBukuSQLite("u1", *m_db)), QList<ModelBukuSql>());

        std::function<QCoro::Task<>()> good = [this, expired]() -> QCoro::Task<> {
            const QVariantMap judul{{"judul", "Diubah"}};
            co_await insertBukuSQLite(row("b1", "u1", expired), *m_db);
            co_await insertBukuSQLite(row("b2", "u1", expired), *m_db);
            co_await updateBukuSQLite("b1", "u1", judul, *m_db);
        };
        waitTask(m_db->transaction(std::move(good)));
        const auto rows = waitTask(getBukuSQLite("u1", *m_db));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].judul, "Diubah");
        // SQLite reports autocommit as on only outside a transaction, so this shows that none was
        // left open.
        QVERIFY(sqlite3_get_autocommit(waitTask(m_db->db())));
        // Reopened, the file holds them.
        m_db.reset();
        const QString dir = m_dir;
        SQLHelper again([dir] { return dir; });
        QCOMPARE(waitTask(getBukuSQLite("u1", again)).size(), 2);
    }

    // The column accepts null, but the model needs a page number. Such a row makes both the list
    // and the single lookup throw; it is neither skipped nor read as page 0.
    void rowThatDoesNotFitFailsTheRead() {
        waitTask(insertBukuSQLite(row("b1", "u1", wire::WireDateTime::currentLocal()), *m_db));
        waitTask(updateBukuSQLite("b1", "u1", {{"last_page_seen", QVariant()}}, *m_db));
        QVERIFY_THROWS_EXCEPTION(SqlRowError, waitTask(getBukuSQLite("u1", *m_db)));
        QVERIFY_THROWS_EXCEPTION(SqlRowError, waitTask(getOneBukuSQLite("b1", "u1", *m_db)));
    }

    // Starring a page twice stores two rows, and removing the star takes the page, not the id, so
    // both go at once and the result is 2.
    void starredPages() {
        const qint64 a = waitTask(insertStaredPageSQLite(7, "b1", "u1", *m_db));
        const qint64 b = waitTask(insertStaredPageSQLite(7, "b1", "u1", *m_db));
        waitTask(insertStaredPageSQLite(9, "b1", "u1", *m_db));
        waitTask(insertStaredPageSQLite(7, "b1", "u2", *m_db));
        QVERIFY(a != b);
        const auto pages = waitTask(getStaredPagesSQLite("b1", "u1", *m_db));
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0], (ModelStaredPagesSql{a, "b1", "u1", 7}));
        QCOMPARE(waitTask(deleteStaredPageSQLite(7, "b1", "u1", *m_db)), 2);
        // Removing a star that isn't there is no error; it reports 0 rows.
        QCOMPARE(waitTask(deleteStaredPageSQLite(8, "b1", "u1", *m_db)), 0);
        // Page 9 is left for u1, and u2's star on page 7 of the same book is untouched.
        QCOMPARE(waitTask(getStaredPagesSQLite("b1", "u1", *m_db)).size(), 1);
        QCOMPARE(waitTask(getStaredPagesSQLite("b1", "u2", *m_db)).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstLocalDatabase)
#include "tst_local_database.moc"
