#pragma once

#include "velmora_app.h"

#include "sql/model_buku_sql.h"
#include "sql/model_stared_pages_sql.h"
#include "sql/sql_helper.h"

#include <QList>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include <optional>

// A member's book rows and starred pages. Each routine issues one statement; whether to insert
// or update is the caller's choice, after a lookup. The last argument picks another database
// (tests); by default the process-wide one.

VELMORA_APP_EXPORT QCoro::Task<QList<ModelBukuSql>> getBukuSQLite(QString idUser,
                                                                  SQLHelper& db = sqlHelper());
// The same rows, leaving out (and logging) each one that cannot be read as a book row, where
// getBukuSQLite fails on it.
VELMORA_APP_EXPORT QCoro::Task<QList<ModelBukuSql>>
getReadableBukuSQLite(QString idUser, SQLHelper& db = sqlHelper());
VELMORA_APP_EXPORT QCoro::Task<std::optional<ModelBukuSql>>
getOneBukuSQLite(QString idBuku, QString idUser, SQLHelper& db = sqlHelper());
VELMORA_APP_EXPORT QCoro::Task<qint64> insertBukuSQLite(ModelBukuSql model,
                                                        SQLHelper& db = sqlHelper());
// `values`: column keys of "buku" (e.g. "last_page_seen", "status") to their new values.
VELMORA_APP_EXPORT QCoro::Task<int>
updateBukuSQLite(QString idBuku, QString idUser, QVariantMap values, SQLHelper& db = sqlHelper());

VELMORA_APP_EXPORT QCoro::Task<QList<ModelStaredPagesSql>>
getStaredPagesSQLite(QString idBuku, QString idUser, SQLHelper& db = sqlHelper());
VELMORA_APP_EXPORT QCoro::Task<qint64>
insertStaredPageSQLite(qint64 halaman, QString idBuku, QString idUser, SQLHelper& db = sqlHelper());
VELMORA_APP_EXPORT QCoro::Task<int>
deleteStaredPageSQLite(qint64 halaman, QString idBuku, QString idUser, SQLHelper& db = sqlHelper());
