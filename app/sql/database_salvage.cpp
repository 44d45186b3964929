#include "sql/database_salvage.h"
#include "sql/sqlite_column.h"

#include <QDebug>
#include <QFile>

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace {

// The first 16 bytes of every SQLite 3 database file.
constexpr char kFormatText[] = "SQLite format 3";
constexpr int kFormatTextSize = sizeof(kFormatText); // with its ending zero byte

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

void readTable(sqlite3* db, const QString& table, QList<SalvagedRow>& rows) {
    sqlite3_stmt* raw = nullptr;
    // The table name comes from the helper's fixed list, never from the file.
    const QByteArray sql = QStringLiteral("SELECT * FROM %1").arg(table).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &raw, nullptr) != SQLITE_OK)
        return;
    const std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(raw);
    const int columns = sqlite3_column_count(raw);
    while (sqlite3_step(raw) == SQLITE_ROW) {
        SalvagedRow row{table, {}};
        for (int c = 0; c < columns; ++c)
            row.values.append(
                {QString::fromUtf8(sqlite3_column_name(raw, c)), sqliteColumnValue(raw, c)});
        rows << std::move(row);
    }
}

} // namespace

QList<SalvagedRow> salvageRows(const QString& path, const QStringList& tables) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(salvageMaxBytes + 1);
    if (bytes.size() > salvageMaxBytes || bytes.size() < 100)
        return {};
    if (std::memcmp(bytes.constData(), kFormatText, kFormatTextSize) != 0)
        std::memcpy(bytes.data(), kFormatText, kFormatTextSize);
    // A file cut short reads as a database shorter than its header says, which SQLite refuses
    // whole: the missing pages are given back as zeros, so only the tables on them are lost.
    const auto byteAt = [&bytes](int i) { return qint64(static_cast<unsigned char>(bytes[i])); };
    const qint64 pageSize = byteAt(16) << 8 | byteAt(17);
    const qint64 pages = byteAt(28) << 24 | byteAt(29) << 16 | byteAt(30) << 8 | byteAt(31);
    const qint64 declared = (pageSize == 1 ? 65536 : pageSize) * pages;
    if (declared > bytes.size() && declared <= salvageMaxBytes)
        bytes.append(QByteArray(declared - bytes.size(), '\0'));

    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(raw);
        return {};
    }
    const std::unique_ptr<sqlite3, ConnectionCloser> db(raw);
    // Read only, from our own buffer, which outlives the connection.
    if (sqlite3_deserialize(raw, "main", reinterpret_cast<unsigned char*>(bytes.data()),
                            bytes.size(), bytes.size(), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return {};
    QList<SalvagedRow> rows;
    for (const QString& table : tables)
        readTable(raw, table, rows);
    qDebug() << "Rows read back from the damaged database:" << rows.size();
    return rows;
}
