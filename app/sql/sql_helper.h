#pragma once

#include "velmora_app.h"

#include "sql/sql_constants.h"
#include "sql/sql_param.h"

#include <QFuture>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;

class VELMORA_APP_EXPORT SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// SQLite refuses the file: it is no database, or a damaged one.
class VELMORA_APP_EXPORT SqlDamagedError : public SqlError {
public:
    using SqlError::SqlError;
};

// The local SQLite database "velmora.db" in the application support directory: opened once and
// kept open, its two tables made when the file is new (schema version 1). The opening reads the
// whole file (its check, and the salvage of a damaged one) and so runs on a worker thread; the
// callers that come meanwhile wait for that one opening. Once open, statements run at once, in
// the order they are issued, on the calling thread; the rows are few.
// A file SQLite refuses at opening is set aside as "velmora.db.damaged", a new one is made with
// the rows that could still be read from it, and the member is told once.
class VELMORA_APP_EXPORT SQLHelper {
public:
    using DirectoryProvider = std::function<QString()>;

    // Tests hand in their own directory.
    explicit SQLHelper(DirectoryProvider directory = {});
    ~SQLHelper();
    SQLHelper(const SQLHelper&) = delete;
    SQLHelper& operator=(const SQLHelper&) = delete;

    const SQLConstants constants;

    QCoro::Task<sqlite3*> db();
    QCoro::Task<qint64> insert(SQLParam param);
    QCoro::Task<int> update(SQLParam param);
    QCoro::Task<int> deleteRows(SQLParam param); // "delete"
    QCoro::Task<QList<QVariantMap>> read(SQLParam param);
    // Runs `work` as one transaction: its statements are committed, and so synced to disk, once
    // instead of one by one. When `work` throws nothing of it stays and the error goes on.
    // `work` awaits only this helper's statements (they run at once), so nothing else can
    // slip into the transaction.
    QCoro::Task<> transaction(std::function<QCoro::Task<>()> work);

    // What the member is told when a damaged database was replaced.
    static QString damagedNotice();

    // The statement that makes a table, exactly as the file holds it.
    static QString createTableStatement(const QString& table);
    void createTables(sqlite3* database);

private:
    // What an opening on the worker gives back: the database, or the failure.
    struct Opened {
        sqlite3* database = nullptr;
        bool replaced = false; // a damaged file was set aside
        std::exception_ptr error;
    };

    QString databasePath();
    Opened openOrReplace(const QString& path);
    sqlite3* openFile(const QString& path);
    sqlite3* replaceDamaged(const QString& path);

    DirectoryProvider m_directory;
    sqlite3* m_db = nullptr;
    std::shared_ptr<QFuture<Opened>> m_opening; // while the worker opens
};

// The process-wide helper.
VELMORA_APP_EXPORT SQLHelper& sqlHelper();
