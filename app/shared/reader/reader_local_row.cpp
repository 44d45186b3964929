/*
 * Gives an opened book its row in the local database and then restores the reading position from
 * it. The store path is resolved first, because both a new row and an existing one receive it. A
 * sample skips the row work but still resumes and refreshes the collection. Each whileAlive result
 * is tested before the object is used again.
 */
#include "shared/reader/reader_controller_base.h"

#include "sql/buku_sqlite.h"
#include "utils/while_alive.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {
constexpr qint64 newRowLifetimeSeconds = 604800; // 7 days
} // namespace

// The texts are taken by value so that the coroutine keeps its own copies across the suspensions.
QCoro::Task<> ReaderControllerBase::keepLocalRow(QString member, qint64 pages, QString judul,
                                                 QString penulis) {
    const QString id = bookId();
    const auto storePath = co_await whileAlive(this, resolveStorePath(id));
    if (!storePath)
        co_return;
    const QString& path = *storePath;
    if (!isSample()) {
        const auto stored = co_await whileAlive(this, getOneBukuSQLite(id, member, *m_services.db));
        if (!stored)
            co_return;
        // Two layers: the outer optional tells whether the wait completed, the inner one whether a
        // row exists.
        const std::optional<ModelBukuSql>& row = *stored;
        bool alive = false;
        if (!row) {
            ModelBukuSql fresh;
            fresh.idBuku = id;
            fresh.idUser = member;
            fresh.lastPageSeen = 1;
            fresh.totalPages = pages;
            fresh.expired = wire::WireDateTime::fromQDateTime(
                QDateTime::currentDateTime().addSecs(newRowLifetimeSeconds));
            fresh.status = QStringLiteral("Belum Dibaca");
            // The cover's place beside the stored copies (nothing is written there).
            fresh.assetSampulPath = path.isEmpty() ? QString() : QFileInfo(path).dir().filePath(id);
            fresh.assetBukuPath = path;
            fresh.judul = judul;
            fresh.penulis = penulis;
            fresh.tipe = QString();
            const auto inserted =
                co_await whileAlive(this, insertBukuSQLite(fresh, *m_services.db));
            alive = inserted.has_value();
        } else {
            alive = co_await whileAlive(this, pointRowAtStore(id, member, path));
        }
        if (!alive)
            co_return;
    }
    if (!co_await whileAlive(this, resumeFromRow(id)))
        co_return;
    // An empty std::function would throw when called. Nothing of this object is used after the
    // wait, so whileAlive is not needed here.
    if (m_services.refreshCollection)
        co_await m_services.refreshCollection();
}

// Passes only the path column, so the update carries no new page, expiry or status for an existing
// row.
QCoro::Task<> ReaderControllerBase::pointRowAtStore(QString id, QString member, QString path) {
    QVariantMap values;
    values.insert(QStringLiteral("asset_buku_path"), path);
    co_await updateBukuSQLite(id, member, values, *m_services.db);
}

QCoro::Task<> ReaderControllerBase::resumeFromRow(QString id) {
    const auto last = co_await whileAlive(this, getLastPageSeen(id));
    if (last)
        setLastPageSeen(*last);
}

} // namespace velmora
