#pragma once

#include "velmora_app.h"

#include "sql/sql_param.h"

#include <QStringList>

#include <QList>
#include <QString>

// A row read back from a database file SQLite refused, with the table it came from.
struct SalvagedRow {
    QString table;
    SqlValues values;
};

// The rows of `tables` that can still be read from a damaged database file: the file is read
// (up to maxBytes) into memory, its header's format text put back when only that was broken, and
// each table read up to the first page that fails. Never fails; gives nothing when nothing can be
// read. The file itself is not touched.
VELMORA_APP_EXPORT QList<SalvagedRow> salvageRows(const QString& path, const QStringList& tables);

inline constexpr qint64 salvageMaxBytes = 64LL * 1024 * 1024;
