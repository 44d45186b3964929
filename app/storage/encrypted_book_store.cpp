#include "storage/encrypted_book_store.h"

#include "storage/book_cipher.h"
#include "storage/book_format.h"
#include "storage/book_id.h"
#include "storage/sealed_file.h"
#include "storage/storage_errors.h"
#include "utils/worker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

const QString kSealed = QStringLiteral(".vlb");
const QString kPart = QStringLiteral(".vlb.part");
const QString kLegacy = QStringLiteral(".pdf");

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw StorageFileError(path, file.errorString());
    const qint64 size = file.size();
    QByteArray data(size, Qt::Uninitialized);
    if (size > 0 && file.read(data.data(), size) != size)
        throw StorageFileError(path, file.errorString());
    return data;
}

// A legacy copy streamed in pieces, so a large one is never held twice. A piece is no larger
// than what is left (QIODevice::read allocates all it is asked for): a small copy costs a small
// buffer. A byte past the size still ends a file that grew.
PieceStream streamFile(QString path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StorageFileError(path, file.errorString());
    constexpr qint64 kPiece = 1048576;
    for (;;) {
        QByteArray piece = file.read(std::clamp<qint64>(file.size() - file.pos(), 1, kPiece));
        if (file.error() != QFileDevice::NoError)
            throw StorageFileError(path, file.errorString());
        if (piece.isEmpty())
            break;
        co_yield std::move(piece);
    }
}

// The bytes of an open file, or the entries of a folder, on the disk (not just in the cache).
void syncOrThrow(int fd, const QString& path) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0)
        throw StorageFileError::fromErrno(path, errno);
}

void syncFolder(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw StorageFileError::fromErrno(dir, errno);
    try {
        syncOrThrow(fd, dir);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

// The chunks of an opening one after another on the calling thread.
void chunksInPlace(qsizetype count, const std::function<void(qsizetype)>& body) {
    for (qsizetype i = 0; i < count; ++i)
        body(i);
}

void removeIfPresent(const QString& path, bool filesOnly) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    if (filesOnly && info.isDir())
        return; // a directory is never a copy of ours
    QFile file(path);
    if (!file.remove())
        throw StorageFileError(path, file.errorString());
}

} // namespace

EncryptedBookStore::EncryptedBookStore(std::shared_ptr<BookKeyProvider> keyProvider,
                                       DirProvider dirProvider, DiskWork diskWork)
    : m_keyProvider(std::move(keyProvider)), m_dirProvider(std::move(dirProvider)),
      m_diskWork(diskWork) {}

template <typename Work>
auto EncryptedBookStore::onDisk(Work work) -> QCoro::Task<std::invoke_result_t<Work>> {
    if (m_diskWork == DiskWork::InPlaceUnsynced)
        co_return work();
    co_return co_await onWorker(std::move(work));
}

QString EncryptedBookStore::fileNameFor(const BookId& id) {
    return id.text() + kSealed;
}

QCoro::Task<QString> EncryptedBookStore::sealedPath(BookId id) {
    const QString dir = co_await m_dirProvider();
    co_return dir + QLatin1Char('/') + id.text() + kSealed;
}

QCoro::Task<QString> EncryptedBookStore::fileFor(BookId id) {
    const QString path = co_await sealedPath(id);
    co_return path;
}

QCoro::Task<bool> EncryptedBookStore::has(BookId id) {
    const QString path = co_await sealedPath(id);
    co_return QFileInfo(path).isFile();
}

QCoro::Task<QByteArray> EncryptedBookStore::read(BookId id) {
    const QString path = co_await sealedPath(id);
    try {
        auto file = std::make_shared<SealedFile>(path);
        const QByteArray key = co_await m_keyProvider->obtainKey();
        const bool inPlace = m_diskWork == DiskWork::InPlaceUnsynced;
        auto work = [file, key, inPlace] {
            return inPlace ? file->open(key, chunksInPlace) : file->open(key);
        };
        QByteArray plain = co_await onDisk(std::move(work));
        co_return plain;
    } catch (...) {
        throw BookUnreadableException(id.text(), std::current_exception());
    }
}

QCoro::Task<void> EncryptedBookStore::save(BookId id, PieceStream data) {
    auto action = [this, id, data = std::move(data)]() mutable {
        return writeSealed(id, std::move(data));
    };
    co_await m_locks.run(id.text(), std::move(action));
}

QCoro::Task<void> EncryptedBookStore::writeSealed(BookId id, PieceStream data) {
    const QString dir = co_await m_dirProvider();
    if (!QDir().mkpath(dir))
        throw StorageFileError(dir, QStringLiteral("cannot create the directory"));
    const QByteArray key = co_await m_keyProvider->obtainKey();
    const BookCipher cipher(key);
    const bool synced = m_diskWork == DiskWork::OnWorkersSynced;

    const QString partPath = dir + QLatin1Char('/') + id.text() + kPart;
    const QString finalPath = dir + QLatin1Char('/') + id.text() + kSealed;
    QFile part(partPath);
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw StorageFileError(partPath, part.errorString());
    // Each chunk is written on a worker while the next one is sealed here.
    std::optional<QCoro::Task<bool>> writing;
    QFile* target = &part;
    std::exception_ptr failure;
    try {
        PieceStream sealed = cipher.seal(std::move(data));
        auto it = co_await sealed.begin();
        for (; it != sealed.end(); co_await ++it) {
            if (writing && !co_await *writing)
                throw StorageFileError(partPath, part.errorString());
            auto write = [target, piece = *it] { return target->write(piece) == piece.size(); };
            writing.emplace(onDisk(std::move(write)));
        }
        if (writing && !co_await *writing)
            throw StorageFileError(partPath, part.errorString());
        writing.reset();
        // Sealed bytes on the disk before the copy takes its name: after a power loss the old
        // copy or the whole new one is there, never a renamed file with holes.
        auto sync = [target, partPath, synced] {
            if (synced)
                syncOrThrow(target->handle(), partPath);
            return true;
        };
        co_await onDisk(std::move(sync));
        part.close();
        if (part.error() != QFileDevice::NoError)
            throw StorageFileError(partPath, part.errorString());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && writing && !writing->isReady()) {
        try {
            co_await *writing; // never close the file under a write still running
        } catch (...) {
        }
    }
    if (failure) {
        part.close();
        QFile::remove(partPath);
        std::rethrow_exception(failure);
    }
    // rename(2) replaces an earlier copy in one step; QFile::rename would refuse to.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(partPath).toStdString()),
                            std::filesystem::path(QFile::encodeName(finalPath).toStdString()),
                            error);
    if (error) {
        QFile::remove(partPath);
        throw StorageFileError(finalPath, QString::fromStdString(error.message()));
    }
    auto syncDir = [dir, synced] {
        if (synced)
            syncFolder(dir);
        return true;
    };
    co_await onDisk(std::move(syncDir));
}

QCoro::Task<int> EncryptedBookStore::sweepStaleParts() {
    const QString dir = co_await m_dirProvider();
    if (!QDir(dir).exists())
        co_return 0;
    QList<BookId> ids;
    const auto entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.endsWith(kPart, Qt::CaseSensitive))
            continue;
        if (std::optional<BookId> id = BookId::parse(name.chopped(kPart.size())))
            ids << std::move(*id);
    }
    int removed = 0;
    for (const BookId& id : std::as_const(ids)) {
        // In the id's chain: a save of this id that is running keeps its own ".part".
        auto action = [dir, id]() -> QCoro::Task<bool> {
            const QString part = dir + QLatin1Char('/') + id.text() + kPart;
            co_return QFileInfo(part).isFile() && QFile::remove(part);
        };
        if (co_await m_locks.run(id.text(), std::move(action)))
            ++removed;
    }
    co_return removed;
}

QCoro::Task<void> EncryptedBookStore::deleteBook(BookId id) {
    auto action = [this, id] { return removeFiles(id); };
    co_await m_locks.run(id.text(), std::move(action));
}

QCoro::Task<void> EncryptedBookStore::removeFiles(BookId id) {
    const QString dir = co_await m_dirProvider();
    const QString base = dir + QLatin1Char('/') + id.text();
    removeIfPresent(base + kSealed, false);
    removeIfPresent(base + kPart, false);
    removeIfPresent(base + kLegacy, true); // a folder of that name is not an old copy
    removeIfPresent(base, true);
}

bool EncryptedBookStore::startsWithPdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(4) == "%PDF"; // QFile closes itself, also after a failed read
}

QCoro::Task<std::optional<QByteArray>> EncryptedBookStore::readLegacyPlain(BookId id) {
    const QString dir = co_await m_dirProvider();
    if (m_legacyFree.contains(dir))
        co_return std::nullopt;
    const QString path = dir + QLatin1Char('/') + id.text() + kLegacy;
    if (!QFileInfo(path).isFile() || !startsWithPdf(path))
        co_return std::nullopt;
    co_return readWholeFile(path);
}

QCoro::Task<bool> EncryptedBookStore::migrateLegacy(BookId id) {
    const QString dir = co_await m_dirProvider();
    if (m_legacyFree.contains(dir))
        co_return false;
    co_return co_await migrateLegacyInChain(id);
}

QCoro::Task<bool> EncryptedBookStore::migrateLegacyInChain(BookId id) {
    auto action = [this, id] { return migrateLegacyFile(id); };
    const bool migrated = co_await m_locks.run(id.text(), std::move(action));
    co_return migrated;
}

QCoro::Task<bool> EncryptedBookStore::migrateLegacyFile(BookId id) {
    const QString dir = co_await m_dirProvider();
    const QString legacy = dir + QLatin1Char('/') + id.text() + kLegacy;
    if (!QFileInfo(legacy).isFile() || !startsWithPdf(legacy))
        co_return false;
    // writeSealed, not save: this already runs in the id's chain.
    co_await writeSealed(id, streamFile(legacy));
    removeIfPresent(legacy, false);
    removeIfPresent(dir + QLatin1Char('/') + id.text(), true);
    co_return true;
}

QCoro::Task<int> EncryptedBookStore::migrateAllLegacy() {
    const QString dir = co_await m_dirProvider();
    if (!QDir(dir).exists())
        co_return 0;
    // The whole listing first, then the migrations one by one.
    QList<BookId> ids;
    const auto entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.endsWith(kLegacy, Qt::CaseSensitive))
            continue;
        // ".pdf" alone names no book.
        if (std::optional<BookId> id = BookId::parse(name.chopped(kLegacy.size())))
            ids << std::move(*id);
    }
    int migrated = 0;
    for (const BookId& id : std::as_const(ids)) {
        if (co_await migrateLegacyInChain(id))
            ++migrated;
    }
    // Earlier versions wrote the plain copies; nothing writes one now, so none can come back.
    if (migrated == ids.size())
        m_legacyFree.insert(dir);
    else
        m_legacyFree.remove(dir);
    co_return migrated;
}
