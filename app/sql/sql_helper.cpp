/*
 * Opens the local SQLite database at first use and runs the inserts, updates, deletes and reads on
 * it. Each operation checks its table and, when writing, its columns, then awaits db(), which
 * shares one opening on a worker thread among the callers that arrive meanwhile. That worker
 * creates the tables in a new file, or sets a damaged file aside and copies its readable rows into
 * a fresh one. The statements themselves run in the calling coroutine on the one shared
 * connection, and failures surface as exceptions.
 */
#include "sql/sql_helper.h"

#include "api/json/wire_date_time.h"
#include "sql/database_salvage.h"
#include "sql/sqlite_column.h"
#include "utils/notices.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace {

// Finalises on each way out, thrown errors included; a statement left open would keep the
// connection alive after sqlite3_close_v2.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Column names reach the statement text, so they come only from this fixed list.
const QHash<QString, QStringList>& knownColumns() {
    // Keep this in step with createTableStatement: a column added only there is refused by insert
    // and update and dropped when rows are salvaged.
    static const QHash<QString, QStringList> columns = {
        {QStringLiteral("buku"),
         {QStringLiteral("id"), QStringLiteral("id_buku"), QStringLiteral("id_user"),
          QStringLiteral("last_page_seen"), QStringLiteral("total_pages"),
          QStringLiteral("expired"), QStringLiteral("status"), QStringLiteral("asset_sampul_path"),
          QStringLiteral("asset_buku_path"), QStringLiteral("judul"), QStringLiteral("penulis"),
          QStringLiteral("tipe")}},
        {QStringLiteral("buku_halaman_bintang"),
         {QStringLiteral("id"), QStringLiteral("id_buku"), QStringLiteral("id_user"),
          QStringLiteral("halaman")}},
    };
    return columns;
}

// Also serves as the table check: deleteRows and read call it only for the throw. The reference
// stays valid because the hash is static and never changed.
const QStringList& columnsOf(const QString& table) {
    const auto it = knownColumns().constFind(table);
    if (it == knownColumns().constEnd())
        throw SqlError("unknown table: " + table.toStdString());
    return *it;
}

void checkColumns(const QString& table, const SqlValues& values) {
    const QStringList& allowed = columnsOf(table);
    for (const auto& [column, value] : values) {
        if (!allowed.contains(column))
            throw SqlError("unknown column " + column.toStdString() + " of " + table.toStdString());
    }
}

// The message and code belong to the connection's latest call, so this must run before another
// call on it.
[[noreturn]] void fail(sqlite3* db, const char* what) {
    std::string message = std::string(what) + ": " + sqlite3_errmsg(db);
    // The low byte is the primary code, so extended codes count too: 779 (SQLITE_CORRUPT_INDEX) &
    // 0xff is 11, SQLITE_CORRUPT. The error type matters, since only SqlDamagedError makes
    // openOrReplace replace the file.
    const int code = sqlite3_errcode(db) & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
        throw SqlDamagedError(message);
    throw SqlError(message);
}

void bindValue(sqlite3* db, sqlite3_stmt* statement, int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(statement, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            rc = sqlite3_bind_int64(statement, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(statement, index, value.toDouble());
            break;
        case QMetaType::QDateTime: {
            // Dates are stored as ISO-8601 text, the form the book rows read back.
            const QByteArray text =
                wire::WireDateTime::fromQDateTime(value.toDateTime()).toIsoString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes; the local array is gone before the
            // statement is stepped.
            rc = sqlite3_bind_text64(statement, index, text.constData(), quint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(statement, index, bytes.constData(), quint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        // Kinds not listed above are bound as their text form.
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(statement, index, text.constData(), quint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(db, "bind");
}

Statement prepare(sqlite3* db, const QString& sql, const QVariantList& args) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &raw, nullptr) != SQLITE_OK)
        fail(db, "prepare");
    // Owned before the binding starts, so that a bind that throws still finalises the statement.
    Statement statement(raw);
    for (int i = 0; i < args.size(); ++i)
        bindValue(db, raw, i + 1, args[i]);
    return statement;
}

// For statements that give no rows: a returned row counts as a failure here, as it is not
// SQLITE_DONE.
void runToEnd(sqlite3* db, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail(db, "step");
}

void execute(sqlite3* db, const QString& sql) {
    Statement statement = prepare(db, sql, {});
    runToEnd(db, statement.get());
}

// Called when the database is first opened and not at construction, because AppDataLocation
// depends on the application's name, which must be set by then.
QString defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

SQLHelper::SQLHelper(DirectoryProvider directory)
    : m_directory(directory ? std::move(directory) : DirectoryProvider(defaultDirectory)) {}

QString SQLHelper::damagedNotice() {
    return QStringLiteral(
        "Data buku di perangkat ini rusak dan telah dibuat ulang. Sebagian riwayat baca mungkin "
        "hilang.");
}

SQLHelper::~SQLHelper() {
    if (m_opening) {
        // The worker is given this helper's own steps: it must be done before they go.
        m_opening->waitForFinished();
        // An opening whose outcome no caller has taken in yet still holds a connection; it is
        // adopted here so that it gets closed below.
        if (const Opened opened = m_opening->result(); opened.database && !m_db)
            m_db = opened.database;
    }
    if (m_db)
        sqlite3_close_v2(m_db);
}

// The double-quoted default of status needs the DQS_DDL setting that openFile makes first. IF NOT
// EXISTS leaves an existing table as it is, so a change here does not reach databases already
// made.
QString SQLHelper::createTableStatement(const QString& table) {
    QStringList definitions;
    if (table == QLatin1String("buku")) {
        definitions = {QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL"),
                       QStringLiteral("id_buku TEXT NOT NULL"),
                       QStringLiteral("id_user TEXT NOT NULL"),
                       QStringLiteral("last_page_seen INTEGER"),
                       QStringLiteral("total_pages INTEGER NOT NULL"),
                       QStringLiteral("expired DATE"),
                       QStringLiteral("status TEXT DEFAULT \"Belum Dibaca\""),
                       QStringLiteral("asset_sampul_path TEXT"),
                       QStringLiteral("asset_buku_path TEXT"),
                       QStringLiteral("judul TEXT NOT NULL"),
                       QStringLiteral("penulis TEXT NOT NULL"),
                       QStringLiteral("tipe TEXT NOT NULL")};
    } else if (table == QLatin1String("buku_halaman_bintang")) {
        definitions = {QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL"),
                       QStringLiteral("id_buku TEXT NOT NULL"),
                       QStringLiteral("id_user TEXT NOT NULL"),
                       QStringLiteral("halaman INTEGER NOT NULL")};
    } else {
        throw SqlError("unknown table: " + table.toStdString());
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + table + QStringLiteral("(\n      ") +
           definitions.join(QStringLiteral(",\n      ")) + QStringLiteral("\n    )");
}

// Starts no transaction of its own; openFile wraps it together with the version number.
void SQLHelper::createTables(sqlite3* database) {
    qDebug().noquote() << "Creating database tables...";
    execute(database, createTableStatement(constants.table.buku));
    execute(database, createTableStatement(constants.table.bukuHalamanBintang));
    qDebug().noquote() << "Database tables created successfully";
}

// Runs in the calling coroutine, before the worker starts, so a failure here leaves no opening
// behind and the next call tries again.
QString SQLHelper::databasePath() {
    try {
        const QString directory = m_directory();
        if (directory.isEmpty() || !QDir().mkpath(directory))
            throw SqlError("cannot create the directory \"" + directory.toStdString() + "\"");
        const QString path = QDir(directory).filePath(constants.databaseName);
        qDebug().noquote() << QStringLiteral("Database path: ") + path;
        return path;
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Error getting database path: ") +
                                  QString::fromUtf8(e.what());
        throw;
    }
}

// Runs on the worker and lets no exception out: it travels in Opened, and db() rethrows it to each
// waiting caller. Only damage leads to a replacement; another failure, such as a file that cannot
// be opened, leaves the file in place. If the replacement fails too, the outer catch records that
// error and nothing is retried.
SQLHelper::Opened SQLHelper::openOrReplace(const QString& path) {
    Opened opened;
    try {
        try {
            opened.database = openFile(path);
        } catch (const SqlDamagedError& e) {
            qWarning().noquote() << "Local database refused:" << e.what();
            opened.database = replaceDamaged(path);
            opened.replaced = true;
        }
        qDebug().noquote() << QStringLiteral("Database opened successfully at: ") + path;
    } catch (...) {
        opened.error = std::current_exception();
    }
    return opened;
}

sqlite3* SQLHelper::openFile(const QString& path) {
    sqlite3* database = nullptr;
    try {
        qDebug().noquote() << QStringLiteral("Opening database with factory: sqlite3 ") +
                                  QString::fromLatin1(sqlite3_libversion());
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite usually hands back a connection even when opening fails; the message is read from
        // it here, and the catch below closes it.
        if (rc != SQLITE_OK)
            throw SqlError(std::string("open: ") +
                           (database ? sqlite3_errmsg(database) : sqlite3_errstr(rc)));
        // The fixed table text uses double-quoted literals; builds that refuse them by default
        // would otherwise fail to create the tables.
        sqlite3_db_config(database, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
        // Waits up to 5000 ms for a lock held by another connection before a statement fails as
        // busy.
        sqlite3_busy_timeout(database, 5000);
        // Version 1, made in one transaction the first time; there is no upgrade step.
        Statement version = prepare(database, QStringLiteral("PRAGMA user_version"), {});
        // SQLite reads the file only when a statement needs it, so a file that is no database
        // passes the open above and is found out around here.
        if (sqlite3_step(version.get()) != SQLITE_ROW)
            fail(database, "user_version");
        const qint64 current = sqlite3_column_int64(version.get(), 0);
        // Ends the read before the transaction below begins.
        version.reset();
        // A new file reports 0. The number is set to 1 in the same transaction as the tables, so
        // an interrupted creation leaves 0 and the next opening starts over.
        if (current == 0) {
            execute(database, QStringLiteral("BEGIN"));
            try {
                createTables(database);
                execute(database, QStringLiteral("PRAGMA user_version = 1"));
                execute(database, QStringLiteral("COMMIT"));
            } catch (...) {
                sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        } else {
            // A file cut short or damaged inside opens; its pages fail only when read. They are
            // all read once here (the file is small), so the damage shows now and not at each
            // later statement.
            Statement check = prepare(database, QStringLiteral("PRAGMA quick_check(1)"), {});
            if (sqlite3_step(check.get()) != SQLITE_ROW)
                fail(database, "quick_check");
            const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            // The text belongs to the statement, so it is compared and copied while check still
            // lives. An answer other than "ok" is raised as damage, which sends openOrReplace on
            // to replaceDamaged.
            if (!answer || std::strcmp(answer, "ok") != 0)
                throw SqlDamagedError(std::string("quick_check: ") + (answer ? answer : ""));
        }
    } catch (const std::exception& e) {
        if (database)
            sqlite3_close_v2(database);
        qDebug().noquote() << QStringLiteral("Error opening database: ") +
                                  QString::fromUtf8(e.what());
        throw;
    }
    return database;
}

// The order matters: rows are read from the old file first, then it is renamed, and only then does
// openFile find the path free and create a new database there.
sqlite3* SQLHelper::replaceDamaged(const QString& path) {
    const QStringList tables{constants.table.buku, constants.table.bukuHalamanBintang};
    const QList<SalvagedRow> rows = salvageRows(path, tables);
    // The damaged file is kept for inspection; its journal goes with it, or SQLite would play it
    // back into the new file.
    const QString aside = path + QStringLiteral(".damaged");
    for (const QString& suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // An earlier set-aside copy is deleted first, so only the latest damaged file is kept. For
        // the write-ahead log of velmora.db the target is velmora.db.damaged-wal.
        QFile::remove(aside + suffix);
        if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, aside + suffix))
            throw SqlError("cannot set the damaged database aside: " + path.toStdString());
    }
    sqlite3* database = openFile(path);
    int restored = 0;
    execute(database, QStringLiteral("BEGIN"));
    for (const SalvagedRow& row : rows) {
        SqlValues known;
        for (const auto& [column, value] : row.values) {
            // The old id is dropped so that the new table numbers the rows itself. Column names
            // come from the damaged file here, so unknown ones are left out before they can reach
            // the statement.
            if (column != QLatin1String("id") && columnsOf(row.table).contains(column))
                known.append({column, value});
        }
        QStringList columns, marks;
        QVariantList args;
        for (const auto& [column, value] : std::as_const(known)) {
            columns << column;
            marks << QStringLiteral("?");
            args << value;
        }
        if (columns.isEmpty())
            continue;
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(row.table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        // A failed insert undoes only itself; the transaction goes on with the next row.
        try {
            Statement statement = prepare(database, sql, args);
            runToEnd(database, statement.get());
            ++restored;
        } catch (const SqlError& e) {
            // A row that breaks the table's rules stays behind in the damaged file.
            qDebug().noquote() << "A damaged row was left out:" << e.what();
        }
    }
    // Uses sqlite3_exec and not execute, which would throw and lose the new connection. If the
    // commit fails, the rows are rolled back but the tables stay, since openFile committed them
    // separately, and an empty database is returned.
    if (sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        restored = 0;
    }
    qWarning().noquote() << "Local database set aside as" << aside << "and made anew," << restored
                         << "of" << rows.size() << "rows kept";
    return database;
}

QCoro::Task<sqlite3*> SQLHelper::db() {
    if (m_db)
        co_return m_db;
    // Callers that arrive while the opening runs find m_opening set and wait for the same result,
    // so the file is opened once.
    if (!m_opening) {
        const QString path = databasePath();
        m_opening = std::make_shared<QFuture<Opened>>(
            QtConcurrent::run([this, path] { return openOrReplace(path); }));
    }
    // A copy of the pointer keeps the future alive after m_opening is reset, and identifies this
    // opening when the coroutine resumes. After a failure another caller may already have begun a
    // new one, which a late waiter must not clear.
    const std::shared_ptr<QFuture<Opened>> opening = m_opening;
    co_await *opening;
    const Opened opened = opening->result();
    if (m_opening == opening) { // the first caller back takes the outcome in
        m_opening.reset();
        // Stays null after a failure, so the next call opens again; each waiter of the failed
        // opening gets its error below.
        m_db = opened.database;
        if (opened.replaced)
            velmora::showSnackbarGagal(damagedNotice());
    }
    if (opened.error)
        std::rethrow_exception(opened.error);
    co_return m_db;
}

QCoro::Task<qint64> SQLHelper::insert(SQLParam param) {
    if (!param.values)
        throw SqlError("insert needs values");
    // Checked before db(), so that a wrong call fails without opening the database.
    checkColumns(param.table, *param.values);
    sqlite3* database = co_await db();
    QStringList columns, marks;
    QVariantList args;
    // Names, marks and arguments grow in one loop to keep their positions equal: id_buku and
    // halaman give "(id_buku,halaman) VALUES (?,?)" with two arguments.
    for (const auto& [column, value] : std::as_const(*param.values)) {
        columns << column;
        marks << QStringLiteral("?");
        args << value;
    }
    const QString sql =
        columns.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(param.table)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(param.table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    Statement statement = prepare(database, sql, args);
    runToEnd(database, statement.get());
    // Nothing is awaited between the step and this call, so no other coroutine on this thread can
    // insert in between and change the number.
    co_return qint64(sqlite3_last_insert_rowid(database));
}

QCoro::Task<int> SQLHelper::update(SQLParam param) {
    if (!param.values)
        throw SqlError("update needs values");
    checkColumns(param.table, *param.values);
    if (param.values->isEmpty())
        throw SqlError("update needs at least one column");
    sqlite3* database = co_await db();
    QStringList sets;
    QVariantList args;
    for (const auto& [column, value] : std::as_const(*param.values)) {
        sets << column + QStringLiteral(" = ?");
        args << value;
    }
    QString sql =
        QStringLiteral("UPDATE %1 SET %2").arg(param.table, sets.join(QStringLiteral(", ")));
    // Without a condition the statement changes all rows of the table. The condition's text is
    // joined in unchanged, so values belong in whereArgs.
    if (param.where)
        sql += QStringLiteral(" WHERE ") + *param.where;
    // The new values come first, as their marks stand before those of WHERE: setting status by
    // book and member binds status as 1, the book as 2 and the member as 3.
    Statement statement = prepare(database, sql, args + param.whereArgs);
    runToEnd(database, statement.get());
    // Counts the rows the condition matched, even if their values stayed the same; 0 means no such
    // row.
    co_return sqlite3_changes(database);
}

QCoro::Task<int> SQLHelper::deleteRows(SQLParam param) {
    columnsOf(param.table);
    sqlite3* database = co_await db();
    QString sql = QStringLiteral("DELETE FROM %1").arg(param.table);
    if (param.where)
        sql += QStringLiteral(" WHERE ") + *param.where;
    Statement statement = prepare(database, sql, param.whereArgs);
    runToEnd(database, statement.get());
    co_return sqlite3_changes(database);
}

// Gives each row as a map from column name to value, in no promised order since the statement has
// no ORDER BY.
QCoro::Task<QList<QVariantMap>> SQLHelper::read(SQLParam param) {
    columnsOf(param.table);
    sqlite3* database = co_await db();
    QString sql = QStringLiteral("SELECT * FROM %1").arg(param.table);
    if (param.where)
        sql += QStringLiteral(" WHERE ") + *param.where;
    Statement statement = prepare(database, sql, param.whereArgs);
    QList<QVariantMap> rows;
    const int columns = sqlite3_column_count(statement.get());
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        QVariantMap row;
        for (int c = 0; c < columns; ++c)
            row.insert(QString::fromUtf8(sqlite3_column_name(statement.get(), c)),
                       sqliteColumnValue(statement.get(), c));
        rows << row;
    }
    // The loop also ends on an error; throwing here keeps a partly read list from passing as the
    // full result.
    if (rc != SQLITE_DONE)
        fail(database, "step");
    co_return rows;
}

// Statements that work issues through this helper use the same connection and so join the
// transaction. SQLite has no nested BEGIN: an inner call throws there, and if work lets that error
// out, the outer call rolls everything back.
QCoro::Task<> SQLHelper::transaction(std::function<QCoro::Task<>()> work) {
    sqlite3* database = co_await db();
    execute(database, QStringLiteral("BEGIN"));
    try {
        co_await work();
        execute(database, QStringLiteral("COMMIT"));
    } catch (...) {
        // A failed COMMIT may leave the transaction open as well.
        if (!sqlite3_get_autocommit(database))
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Built at the first call and destroyed at exit, when the destructor waits for a running opening
// and closes the connection.
SQLHelper& sqlHelper() {
    static SQLHelper helper;
    return helper;
}
