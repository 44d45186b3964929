/*
 * Reads and writes the stored books and starred pages by turning each call into one SQLParam for
 * the given SQLHelper and, for reads, the returned rows into models. Rows are chosen by member, by
 * book and member, or by book, member and page, with the values bound as arguments. These are
 * coroutines, so their strings are taken by value and the SQLHelper must outlive the task. Errors
 * of the helper and of row parsing reach the caller at its co_await.
 */
#include "sql/buku_sqlite.h"

#include <QDebug>

namespace {
const QString kByUser = QStringLiteral("id_user = ?");
// The marks are filled by position, so the arguments must come in this order: book, then member.
const QString kByBookAndUser = QStringLiteral("id_buku = ? and id_user = ?");
const QString kByPage = QStringLiteral("id_buku = ? and id_user = ? and halaman = ?");

QCoro::Task<QList<QVariantMap>> memberRows(QString idUser, SQLHelper& db) {
    SQLParam param{db.constants.table.buku, std::nullopt, kByUser, {idUser}};
    co_return co_await db.read(std::move(param));
}
} // namespace

// One row that fromJson refuses throws SqlRowError out of the whole read, so the caller gets no
// list at all.
QCoro::Task<QList<ModelBukuSql>> getBukuSQLite(QString idUser, SQLHelper& db) {
    const QList<QVariantMap> rows = co_await memberRows(idUser, db);
    QList<ModelBukuSql> models;
    for (const QVariantMap& row : rows)
        models << ModelBukuSql::fromJson(row);
    co_return models;
}

QCoro::Task<QList<ModelBukuSql>> getReadableBukuSQLite(QString idUser, SQLHelper& db) {
    const QList<QVariantMap> rows = co_await memberRows(idUser, db);
    QList<ModelBukuSql> models;
    for (const QVariantMap& row : rows) {
        // The try stands inside the loop so that a bad row costs only itself; an error of the read
        // above still goes to the caller.
        try {
            models << ModelBukuSql::fromJson(row);
        } catch (const SqlRowError& e) {
            qWarning().noquote() << "A stored book row was left out:" << e.what();
        }
    }
    co_return models;
}

QCoro::Task<std::optional<ModelBukuSql>> getOneBukuSQLite(QString idBuku, QString idUser,
                                                          SQLHelper& db) {
    SQLParam param{db.constants.table.buku, std::nullopt, kByBookAndUser, {idBuku, idUser}};
    const QList<QVariantMap> rows = co_await db.read(std::move(param));
    if (rows.isEmpty())
        co_return std::nullopt;
    // The table has no unique rule on book and member, so several rows may match; the first one
    // read is taken.
    co_return ModelBukuSql::fromJson(rows.first());
}

QCoro::Task<qint64> insertBukuSQLite(ModelBukuSql model, SQLHelper& db) {
    SQLParam param{db.constants.table.buku, model.toJson(), std::nullopt, {}};
    const qint64 id = co_await db.insert(std::move(param));
    co_return id;
}

QCoro::Task<int> updateBukuSQLite(QString idBuku, QString idUser, QVariantMap values,
                                  SQLHelper& db) {
    // Keys are checked by SQLHelper::update, which throws on an unknown column and on an empty
    // map.
    SqlValues columns;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        columns.append({it.key(), it.value()});
    SQLParam param{db.constants.table.buku, columns, kByBookAndUser, {idBuku, idUser}};
    const int changed = co_await db.update(std::move(param));
    co_return changed;
}

QCoro::Task<QList<ModelStaredPagesSql>> getStaredPagesSQLite(QString idBuku, QString idUser,
                                                             SQLHelper& db) {
    SQLParam param{
        db.constants.table.bukuHalamanBintang, std::nullopt, kByBookAndUser, {idBuku, idUser}};
    const QList<QVariantMap> rows = co_await db.read(std::move(param));
    QList<ModelStaredPagesSql> pages;
    for (const QVariantMap& row : rows)
        pages << ModelStaredPagesSql::fromJson(row);
    co_return pages;
}

QCoro::Task<qint64> insertStaredPageSQLite(qint64 halaman, QString idBuku, QString idUser,
                                           SQLHelper& db) {
    SqlValues values{{QStringLiteral("id_buku"), idBuku},
                     {QStringLiteral("id_user"), idUser},
                     {QStringLiteral("halaman"), halaman}};
    SQLParam param{db.constants.table.bukuHalamanBintang, values, std::nullopt, {}};
    const qint64 id = co_await db.insert(std::move(param));
    co_return id;
}

// Gives the number of rows removed: 0 when the page was not starred, 2 when it had been inserted
// twice.
QCoro::Task<int> deleteStaredPageSQLite(qint64 halaman, QString idBuku, QString idUser,
                                        SQLHelper& db) {
    SQLParam param{
        db.constants.table.bukuHalamanBintang, std::nullopt, kByPage, {idBuku, idUser, halaman}};
    const int removed = co_await db.deleteRows(std::move(param));
    co_return removed;
}
