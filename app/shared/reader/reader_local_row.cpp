#include "shared/reader/reader_controller_base.h"

#include "sql/buku_sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace velmora {

namespace {
constexpr qint64 newRowLifetimeSeconds = 604800; // 7 days
} // namespace

QCoro::Task<> ReaderControllerBase::keepLocalRow(QString member, qint64 pages, QString judul,
                                                 QString penulis) {
    QPointer<ReaderControllerBase> self(this);
    const QString id = bookId();
    const QString path = co_await resolveStorePath(id);
    if (!self)
        co_return;
    if (!isSample()) {
        const std::optional<ModelBukuSql> row =
            co_await getOneBukuSQLite(id, member, *m_services.db);
        if (!self)
            co_return;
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
            co_await insertBukuSQLite(fresh, *m_services.db);
        } else {
            co_await pointRowAtStore(id, member, path);
        }
        if (!self)
            co_return;
    }
    co_await resumeFromRow(id);
    if (!self)
        co_return;
    if (m_services.refreshCollection)
        co_await m_services.refreshCollection();
}

QCoro::Task<> ReaderControllerBase::pointRowAtStore(QString id, QString member, QString path) {
    QVariantMap values;
    values.insert(QStringLiteral("asset_buku_path"), path);
    co_await updateBukuSQLite(id, member, values, *m_services.db);
}

QCoro::Task<> ReaderControllerBase::resumeFromRow(QString id) {
    QPointer<ReaderControllerBase> self(this);
    const int last = co_await getLastPageSeen(id);
    if (self)
        setLastPageSeen(last);
}

} // namespace velmora
