#pragma once

#include "velmora_app.h"

#include "storage/book_id.h"
#include "storage/book_key_provider.h"
#include "storage/piece_stream.h"
#include "utils/keyed_chain.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The offline copies: one sealed "<id>.vlb" per book in the store directory, written through
// "<id>.vlb.part" and renamed into place, so a reader sees the old copy, the new one or none,
// never half a file. Saves, deletions and migrations of one id run one at a time, in order.
// Plaintext never reaches the disk here: books are sealed while they stream in and opened into
// memory only. Legacy plain "<id>.pdf" copies of earlier versions are sealed and removed. Ids
// arrive checked (BookId), so every name made here stays inside the store directory.
class VELMORA_APP_EXPORT EncryptedBookStore {
public:
    using DirProvider = std::function<QCoro::Task<QString>()>;

    // Where the file work runs. The app moves it to worker threads and syncs each file before it
    // takes its name. A caller whose folder lives in memory (the fuzzer) may run it in place and
    // unsynced: a thread hop would then cost more than the work, and nothing is left to sync.
    enum class DiskWork { OnWorkersSynced, InPlaceUnsynced };

    EncryptedBookStore(std::shared_ptr<BookKeyProvider> keyProvider, DirProvider dirProvider,
                       DiskWork diskWork = DiskWork::OnWorkersSynced);

    static QString fileNameFor(const BookId& id);
    // Path of the sealed copy (readers record it in their local book row).
    QCoro::Task<QString> fileFor(BookId id);

    QCoro::Task<bool> has(BookId id);
    // The whole book, or BookUnreadableException (missing file, read error, key, damage).
    QCoro::Task<QByteArray> read(BookId id);
    // Seals the stream into "<id>.vlb"; ends when the file is in place.
    QCoro::Task<void> save(BookId id, PieceStream data);
    // Removes every file of the id ("delete").
    QCoro::Task<void> deleteBook(BookId id);

    QCoro::Task<std::optional<QByteArray>> readLegacyPlain(BookId id);
    QCoro::Task<bool> migrateLegacy(BookId id);
    QCoro::Task<int> migrateAllLegacy();
    // Removes the "<id>.vlb.part" files a killed process left behind; the number removed.
    QCoro::Task<int> sweepStaleParts();

    // Ids with chained work pending or running.
    qsizetype pendingIds() const { return m_locks.pendingKeys(); }

private:
    QCoro::Task<QString> sealedPath(BookId id);
    QCoro::Task<void> writeSealed(BookId id, PieceStream data);
    QCoro::Task<void> removeFiles(BookId id);
    QCoro::Task<bool> migrateLegacyFile(BookId id);
    QCoro::Task<bool> migrateLegacyInChain(BookId id);
    static bool startsWithPdf(const QString& path);
    template <typename Work> auto onDisk(Work work) -> QCoro::Task<std::invoke_result_t<Work>>;

    std::shared_ptr<BookKeyProvider> m_keyProvider;
    DirProvider m_dirProvider;
    DiskWork m_diskWork;
    KeyedChain m_locks;
    // Directories a sweep left without any legacy copy: opening a book there, or asking whether
    // it is stored, looks for none.
    QSet<QString> m_legacyFree;
};
