/*
 * Fetches the member's collection page by page and brings the local book rows and cover files in
 * line with it. A reload clears the list, loads the first page and synchronises it; loadMore
 * appends the next page and synchronises the whole list again. Both note the list's generation
 * before the request and drop the answer if it has changed since. synchronizeData admits one
 * synchronizeRows run at a time, and that run gathers its changes first and writes them in one
 * transaction.
 */
#include "shared/collection/collection_controller.h"

#include "api/api_client.h"
#include "api/api_path.h"
#include "api/koleksi/data/get_koleksi.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "shared/image/public_image_provider.h"
#include "sql/buku_sqlite.h"
#include "storage/book_id.h"
#include "storage/storage_errors.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QStandardPaths>

namespace velmora {

namespace {

// In seconds, as addSecs takes them: 7 * 24 * 3600 = 604800.
constexpr qint64 kSevenDays = 604800;

QString defaultCoverDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

// End of access as the row stores it; a week from now when the service gives none.
QString expiryText(const model_koleksi::Payload& entry) {
    // An invalid date counts as a missing one. The fallback is measured from now, so it moves
    // forward with each synchronisation.
    if (entry.waktuHabis && entry.waktuHabis->isValid())
        return entry.waktuHabis->toIsoString();
    return wire::WireDateTime::fromQDateTime(QDateTime::currentDateTime().addSecs(kSevenDays))
        .toIsoString();
}

wire::WireDateTime expiryOf(const model_koleksi::Payload& entry) {
    // Has to follow the same rule as expiryText: this value goes into a new row, and later runs
    // compare the row's text with what expiryText gives.
    if (entry.waktuHabis && entry.waktuHabis->isValid())
        return *entry.waktuHabis;
    return wire::WireDateTime::fromQDateTime(QDateTime::currentDateTime().addSecs(kSevenDays));
}

} // namespace

CollectionController::CollectionController(QObject* parent) : Controller(parent) {
    Registry& registry = Registry::global();
    // Without a registered session the pointer stays null, and memberId then answers with the
    // empty text.
    if (registry.isRegistered<MemberSession>())
        m_member = &registry.find<MemberSession>();
    // A borrowing or a rental reloads the collection, whichever screen asked for it.
    if (registry.isRegistered<MemberAccount>())
        connect(&registry.find<MemberAccount>(), &MemberAccount::collectionChanged, this,
                [this] { startDetached(onInit(), "Collection refresh"); });
    // The paging step listens once, however often the collection is reloaded.
    connect(&m_koleksi, &RecordListModelBase::fetchMoreRequested, this,
            [this] { startDetached(loadMore(), "Collection page"); });
}

void CollectionController::setStorage(Storage storage) {
    m_storage = std::move(storage);
}

SQLHelper& CollectionController::database() const {
    return m_storage.database ? *m_storage.database : sqlHelper();
}

QString CollectionController::memberId() const {
    // The id is also empty before the session's first load and for a profile that carries none.
    if (m_member && m_member->profile())
        return m_member->profile()->id.value_or(QString());
    return {};
}

QString CollectionController::coverPath(const QString& copyId) const {
    const QString directory =
        m_storage.coverDirectory ? m_storage.coverDirectory() : defaultCoverDirectory();
    return directory + QLatin1Char('/') + BookId::from(copyId).text() + QStringLiteral(".png");
}

QCoro::Task<> CollectionController::onInit() {
    // The "Semua Koleksi" choice stands for no filter, so it is turned into an absent value and
    // not sent as a kind.
    const std::optional<QString> tipe =
        m_filterTipe == semuaKoleksi ? std::nullopt : std::optional<QString>(m_filterTipe);
    co_await loadCollections(tipe);
}

QCoro::Task<> CollectionController::loadCollections(std::optional<QString> tipe) {
    m_koleksi.clear();
    wire::Json query = wire::Json::object();
    if (tipe)
        query["tipe"] = tipe->toStdString();
    const std::optional<QString> library = idPerpustakaanAktif();
    if (!library) {
        // With no active library no request goes out. The list ends as an empty set of records,
        // unlike after a failed request, where it stays cleared.
        m_koleksi.setRecords({});
        co_return;
    }
    // Taken after clear(), so it marks the list this load is filling.
    const quint64 generation = m_koleksi.generation();
    const auto answered = co_await whileAlive(this, getCollections(*library, query));
    if (!answered || generation != m_koleksi.generation())
        co_return; // a newer load took over
    const auto& response = *answered;
    if (!response.data) {
        if (response.isConnectionError())
            showSnackbarGagal(response.noAnswerText(QStringLiteral("Terjadi kesalahan koneksi")));
        else
            showSnackbarGagal(response.message(),
                              QStringLiteral("Error %1").arg(response.statusCode.value_or(0)));
        co_return;
    }
    const QList<model_koleksi::Payload> entries = response.data->payload;
    m_koleksi.setRecords(entries);
    // More pages are assumed until loadMore receives an empty one.
    m_koleksi.setMoreAvailable(true);
    // The condition holds if the controller outlived the synchronisation; the next page to ask for
    // is then the second.
    if (co_await whileAlive(this, synchronizeData(entries)))
        setPage(2);
}

QCoro::Task<> CollectionController::loadMore() {
    // The view may ask again while a page is still out. Without this check the same page would be
    // requested twice and its books appended twice.
    if (m_isLoadingMore)
        co_return;
    QPointer<CollectionController> self(this);
    // A flag left on would make the check above refuse later pages, so the returns and the catch
    // below switch it off first, except where the controller is gone.
    setLoadingMore(true);
    wire::Json query{{"page", m_page}};
    if (m_filterTipe != semuaKoleksi)
        query["tipe"] = m_filterTipe.toStdString();
    const std::optional<QString> library = idPerpustakaanAktif();
    if (!library) {
        m_koleksi.setRecords({});
        setLoadingMore(false);
        co_return;
    }
    const quint64 generation = m_koleksi.generation();
    const auto response = co_await getCollections(*library, query);
    if (!self)
        co_return;
    // A page of a list that was reloaded meanwhile belongs to no list on screen.
    if (generation == m_koleksi.generation() && m_koleksi.loaded() && !response.data) {
        m_koleksi.setMoreAvailable(true); // the view may ask for this page again
    } else if (generation == m_koleksi.generation() && m_koleksi.loaded()) {
        // Only an empty page marks the end; a short one does not. If 25 books came ten to a page,
        // page 3 with five would still count as more, and page 4, being empty, would stop the
        // paging.
        if (response.data->payload.isEmpty()) {
            m_koleksi.setMoreAvailable(false);
        } else {
            m_koleksi.append(response.data->payload);
            try {
                // Takes the whole list, not just the new page. An entry whose row already matches
                // costs a comparison and no write.
                co_await synchronizeData(m_koleksi.records());
            } catch (...) {
                // The controller may have been destroyed during the await, so its members are
                // touched only after this test; the exception travels on either way.
                if (self)
                    setLoadingMore(false);
                throw;
            }
            if (!self)
                co_return;
            setPage(m_page + 1);
        }
    }
    setLoadingMore(false);
}

QCoro::Task<> CollectionController::synchronizeData(QList<model_koleksi::Payload> entries) {
    QPointer<CollectionController> self(this);
    // One run at a time: a later one waits and then sees the rows the earlier one wrote.
    while (m_syncing) {
        // The signal wakes every waiting run, and the first to continue sets m_syncing again. The
        // loop therefore tests the flag after each wake-up, where a single check would let several
        // runs through.
        co_await qCoro(this, &CollectionController::syncFinished);
        if (!self)
            co_return;
    }
    // No await lies between the loop's last test and this line, so two runs cannot both pass.
    m_syncing = true;
    try {
        co_await synchronizeRows(std::move(entries));
    } catch (...) {
        if (self) {
            // Reset before the signal, since a run woken by it tests the flag and would otherwise
            // go back to waiting. A failed run has to do this too, or the waiting ones would never
            // continue.
            m_syncing = false;
            Q_EMIT syncFinished();
        }
        throw;
    }
    if (self) {
        m_syncing = false;
        Q_EMIT syncFinished();
    }
}

QCoro::Task<> CollectionController::synchronizeRows(QList<model_koleksi::Payload> entries) {
    SQLHelper& db = database();
    // Read once, so the lookup, the new rows and the updates of this run all use the same member,
    // even if the session changes during the downloads.
    const QString idUser = memberId();
    auto stored = co_await whileAlive(this, getBukuSQLite(idUser, db));
    if (!stored)
        co_return;
    QList<ModelBukuSql> rows = std::move(*stored);
    // Makes the existing rows available while covers are still loading; the read at the end
    // replaces them.
    m_bukuLokal = rows;

    // The rows' changes in list order, written together once the covers are in: one commit (one
    // sync to disk) for the run instead of one per row.
    struct Write {
        // Set for a new row. When empty, the entry is an update of the row copyId with values.
        std::optional<ModelBukuSql> insert;
        QString copyId;
        QVariantMap values;
    };
    QList<Write> writes;
    QString coverDirectory;
    // The list is a by-value parameter kept in the coroutine's frame, so references into it stay
    // valid across the downloads.
    for (const model_koleksi::Payload& entry : entries) {
        // Without the member's copy there is no book id to key a row or a cover by.
        const QString copyId =
            entry.bukuAnggota ? entry.bukuAnggota->id.value_or(QString()) : QString();
        if (copyId.isEmpty()) {
            qDebug() << "Collection entry without the member's copy skipped";
            continue;
        }
        const model_koleksi::BukuAnggota& copy = *entry.bukuAnggota;
        const auto known = std::find_if(rows.begin(), rows.end(), [&](const ModelBukuSql& row) {
            return row.idBuku == copyId;
        });
        if (known != rows.end()) {
            const QString expired = expiryText(entry);
            const QString tipe = entry.tipe.value_or(QString());
            if (known->expired.toIsoString() == expired && known->tipe == tipe)
                continue; // nothing to write
            // A known row changes only in its expiry and kind; reading position, status, title and
            // cover stay as stored.
            writes.append({std::nullopt, copyId,
                           QVariantMap{{QStringLiteral("expired"), expired},
                                       {QStringLiteral("tipe"), tipe}}});
            // The working copy follows the pending update, so a second entry for the same copy is
            // compared with the new values and not with the old ones.
            known->expired = wire::WireDateTime::parse(expired).value_or(known->expired);
            known->tipe = tipe;
            continue;
        }

        QString cover;
        try {
            cover = coverPath(copyId);
        } catch (const InvalidBookIdError& e) {
            qDebug().noquote() << "Collection entry with an unusable copy id skipped:" << e.what();
            continue;
        }
        const QString directory = QFileInfo(cover).absolutePath();
        // Covers normally share one directory, so it is created for the first new book and not
        // again for the next.
        if (directory != coverDirectory) {
            QDir().mkpath(directory);
            coverDirectory = directory;
        }
        APIParam<wire::Json> param{.path =
                                       APIPath::publicAsset(copy.assetSampulId.value_or(QString())),
                                   .publicCall = true};
        // A cover that does not come still leaves the row; the screens then find no file.
        const qint64 cap = PublicImageLoader::kMaxImageBytes;
        // The condition tells whether the controller is still there, not whether the download
        // succeeded. Leaving here discards the changes gathered so far, as none has been written
        // yet.
        if (!co_await whileAlive(this, apiClient().download(std::move(param), cover, cap)))
            co_return;

        ModelBukuSql row;
        row.idBuku = copyId;
        row.idUser = idUser;
        row.lastPageSeen = 1;
        // A missing page count becomes 1, which matches the starting page set above.
        row.totalPages = copy.jumlahHalaman.value_or(1);
        row.expired = expiryOf(entry);
        row.status = QStringLiteral("Belum Dibaca");
        row.assetSampulPath = cover;
        row.judul = copy.judul.value_or(QStringLiteral("-"));
        row.penulis = copy.penulis.value_or(QStringLiteral("-"));
        row.tipe = entry.tipe.value_or(QString());
        writes.append({row, copyId, {}});
        rows.append(row); // a copy listed twice gets one row
    }

    if (!writes.isEmpty()) {
        std::function<QCoro::Task<>()> writeAll = [&db, &writes, &idUser]() -> QCoro::Task<> {
            // List order matters for a copy listed twice with different values: its insert has to
            // run before the update of the same row.
            for (const Write& write : std::as_const(writes)) {
                if (write.insert)
                    co_await insertBukuSQLite(*write.insert, db);
                else
                    co_await updateBukuSQLite(write.copyId, idUser, write.values, db);
            }
        };
        // An exception from a write leaves through synchronizeData, which frees the next run
        // before passing it on.
        if (!co_await whileAlive(this, db.transaction(std::move(writeAll))))
            co_return;
    }

    // Read back from the database, so bukuLokal shows what was stored; rows served only for
    // matching during the run.
    auto fresh = co_await whileAlive(this, getBukuSQLite(idUser, db));
    if (fresh)
        m_bukuLokal = std::move(*fresh);
}

void CollectionController::setPage(int page) {
    setIfChanged(this, m_page, page, &CollectionController::pageChanged);
}

void CollectionController::setLoadingMore(bool on) {
    setIfChanged(this, m_isLoadingMore, on, &CollectionController::isLoadingMoreChanged);
}

} // namespace velmora
