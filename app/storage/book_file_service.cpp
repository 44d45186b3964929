/*
 * Brings a book's bytes into memory from the encrypted store or from a download. An online opening
 * looks for a stored copy first; without one it streams the body into the store and reads the
 * result back. A sample is only collected in memory, and an offline opening does not use the
 * downloader. All three run through one filter that passes BookLoadException on and turns other
 * failures into its general message. The sweeps and the removal of a damaged copy log or swallow
 * failures instead of reporting them to a reader.
 */
#include "storage/book_file_service.h"

#include "api/api_client.h"
#include "api/api_path.h"
#include "api/byte_stream.h"
#include "storage/storage_errors.h"
#include "storage/stored_copy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// The body of an answer as pieces; a transfer that broke off ends the pieces with an error.
PieceStream piecesOfBody(std::shared_ptr<ByteStream> body) {
    for (;;) {
        std::optional<QByteArray> piece = co_await body->next();
        if (!piece)
            break;
        co_yield std::move(*piece);
    }
    // The pieces stop in the same way for a finished and a broken transfer; only completed() tells
    // them apart. Without this throw the consumer would take a cut body for a whole one.
    if (!body->completed())
        throw std::runtime_error("the download broke off");
}

QCoro::Task<APIResponse<std::shared_ptr<PieceStream>>> openStreamOf(QString address,
                                                                    DownloadProgress progress) {
    APIResponse<std::shared_ptr<ByteStream>> response =
        co_await apiClient().openStream(std::move(address), std::move(progress));
    if (!response.data || !*response.data)
        co_return response.failureAs<std::shared_ptr<PieceStream>>();
    // Nothing is collected here: the body is read piece by piece as the consumer asks for more.
    auto pieces = std::make_shared<PieceStream>(piecesOfBody(std::move(*response.data)));
    co_return APIResponse<std::shared_ptr<PieceStream>>{std::move(pieces), response.statusCode,
                                                        std::nullopt};
}

DownloadProgress fractionsFor(BookProgress progress) {
    return [progress = std::move(progress)](qint64 received, qint64 total) {
        // An unknown length (-1) or a length of 0 gives 0.0, which also keeps the division from a
        // zero total. 512 of 2048 bytes gives 0.25.
        if (progress)
            progress(total >= 1 ? double(received) / double(total) : 0.0);
    };
}

// A save that failed on this device's side (disk full, read-only folder), not the transfer.
bool isLocalWriteFailure(const std::exception_ptr& cause) {
    // An exception_ptr does not show its type, so it is thrown again here and sorted by the
    // handlers.
    try {
        std::rethrow_exception(cause);
    } catch (const StorageFileError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The leading dot is required: ".velmora_viewer_7.pdf" matches, "velmora_viewer_7.pdf" does not.
// The prefix is escaped so that it is taken literally.
const QRegularExpression& viewerTempFile() {
    static const QRegularExpression pattern(
        QStringLiteral("^\\.") + QRegularExpression::escape(BookFileService::viewerTempPrefix) +
        QStringLiteral(".*\\.pdf$"));
    return pattern;
}

} // namespace

BookDownloader apiClientDownloader() {
    return openStreamOf;
}

BookFileService::BookFileService(std::shared_ptr<EncryptedBookStore> store,
                                 BookDownloader downloader,
                                 EncryptedBookStore::DirProvider tempDirProvider, QObject* parent)
    : QObject(parent), m_store(std::move(store)), m_downloader(std::move(downloader)),
      m_tempDirProvider(std::move(tempDirProvider)) {
    // With an empty prefix the pattern would match every hidden .pdf file in the swept directory.
    Q_ASSERT(!viewerTempPrefix.isEmpty());
}

// The loader's exception surfaces at the co_await, so that has to stand inside the try. Only the
// two logging handlers reach the throw at the end; success and BookLoadException leave earlier.
QCoro::Task<QByteArray> BookFileService::onlyBookLoadErrors(QCoro::Task<QByteArray> action) {
    try {
        QByteArray book = co_await action;
        co_return book;
    } catch (const BookLoadException&) {
        throw;
    } catch (const std::exception& e) {
        qDebug().noquote() << "Book could not be opened:" << e.what();
    } catch (...) {
        qDebug() << "Book could not be opened: unknown failure";
    }
    throw BookLoadException(BookLoadException::cannotOpen);
}

QCoro::Task<QByteArray> BookFileService::openOnline(QString assetId, QString bookId,
                                                    BookProgress progress) {
    // The loader takes the book id first, this method the asset id. Both are QString, so the
    // compiler would not notice a swap.
    QByteArray book = co_await onlyBookLoadErrors(loadOnline(bookId, assetId, std::move(progress)));
    co_return book;
}

QCoro::Task<QByteArray> BookFileService::openSample(QString bookId, BookProgress progress) {
    QByteArray book = co_await onlyBookLoadErrors(loadSample(bookId, std::move(progress)));
    co_return book;
}

QCoro::Task<QByteArray> BookFileService::openOffline(QString bookId) {
    QByteArray book = co_await onlyBookLoadErrors(loadOffline(bookId));
    co_return book;
}

QCoro::Task<QByteArray> BookFileService::loadOnline(QString bookId, QString assetId,
                                                    BookProgress progress) {
    const BookId id = BookId::from(bookId);
    std::optional<QByteArray> stored = co_await readStoredCopy(*m_store, id);
    if (stored)
        co_return std::move(*stored);

    APIResponse<std::shared_ptr<PieceStream>> response =
        co_await m_downloader(APIPath::asset(assetId), fractionsFor(progress));
    // Two things can be missing, the optional and the pointer inside it; both are checked before
    // the double dereference below.
    if (!response.data || !*response.data)
        throw BookLoadException(BookLoadException::downloadFailed);
    // The exception is kept beyond its handler so that it can be both logged and classified.
    std::exception_ptr failure;
    try {
        co_await m_store->save(id, std::move(**response.data));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << "Book download could not be stored:" << describeException(failure);
        // Only a StorageFileError counts as trouble on this device; any other type is put down to
        // the download.
        throw BookLoadException(isLocalWriteFailure(failure) ? BookLoadException::storageFull
                                                             : BookLoadException::downloadFailed);
    }
    // What the reader shows is what the store holds, not what came over the wire.
    try {
        QByteArray book = co_await m_store->read(id);
        co_return book;
    } catch (const std::exception& e) {
        qDebug().noquote() << "Stored book could not be read back:" << e.what();
    }
    // Reached when the save went through but reading back threw a std::exception; the reader sees
    // the same message as for a failed download.
    throw BookLoadException(BookLoadException::downloadFailed);
}

QCoro::Task<QByteArray> BookFileService::loadSample(QString bookId, BookProgress progress) {
    APIResponse<std::shared_ptr<PieceStream>> response =
        co_await m_downloader(APIPath::bookSample(bookId), fractionsFor(progress));
    if (!response.data || !*response.data)
        throw BookLoadException(BookLoadException::downloadFailed);
    try {
        // The pieces are joined in memory and m_store is not involved, so each opening of a sample
        // downloads it again.
        QByteArray sample = co_await collectPieces(std::move(**response.data));
        co_return sample;
    } catch (const std::exception& e) {
        qDebug().noquote() << "Sample download failed:" << e.what();
    } catch (...) {
        qDebug() << "Sample download failed";
    }
    throw BookLoadException(BookLoadException::downloadFailed);
}

QCoro::Task<QByteArray> BookFileService::loadOffline(QString bookId) {
    std::optional<QByteArray> stored = co_await readStoredCopy(*m_store, BookId::from(bookId));
    if (!stored)
        throw BookLoadException(BookLoadException::notStored);
    co_return std::move(*stored);
}

QCoro::Task<bool> BookFileService::isAvailableOffline(QString bookId) {
    try {
        const BookId id = BookId::from(bookId);
        // The sealed copy is asked for first because the fallback reads the whole legacy file just
        // to learn that it exists. Any exception counts as not available.
        if (co_await m_store->has(id))
            co_return true;
        const std::optional<QByteArray> plain = co_await m_store->readLegacyPlain(id);
        co_return plain.has_value();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<void> BookFileService::discardDamagedCopy(QString bookId) {
    try {
        co_await m_store->deleteBook(BookId::from(bookId));
        qDebug().noquote() << "Stored book that does not open was removed:" << bookId;
    } catch (const std::exception& e) {
        qDebug().noquote() << "Stored book that does not open was kept:" << e.what();
    }
}

// Each step has its own try, so a std::exception from the removal of unfinished saves does not
// keep the legacy books from being sealed.
QCoro::Task<void> BookFileService::sweepLegacyFiles() {
    try {
        const int stale = co_await m_store->sweepStaleParts();
        if (stale > 0)
            qDebug() << "Unfinished book saves removed:" << stale;
    } catch (const std::exception& e) {
        qDebug().noquote() << "Unfinished book sweep stopped:" << e.what();
    }
    try {
        const int migrated = co_await m_store->migrateAllLegacy();
        if (migrated > 0)
            qDebug() << "Legacy books sealed:" << migrated;
    } catch (const std::exception& e) {
        qDebug().noquote() << "Legacy book sweep stopped:" << e.what();
    } catch (...) {
        qDebug() << "Legacy book sweep stopped";
    }
}

QCoro::Task<int> BookFileService::sweepViewerTempFiles() {
    int removed = 0;
    try {
        const QString dir = co_await m_tempDirProvider();
        if (!QDir(dir).exists())
            co_return 0;
        // QDir::Hidden is needed because the names looked for begin with a dot, and Qt leaves such
        // files out of a listing on Unix by default.
        const auto entries = QDir(dir).entryInfoList(
            QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo& entry : entries) {
            if (!entry.isFile() || !viewerTempFile().match(entry.fileName()).hasMatch())
                continue;
            // The first file that cannot be removed ends the sweep. With three matches and the
            // second one refused, the result is 1.
            if (!QFile::remove(entry.filePath()))
                break;
            ++removed;
        }
    } catch (...) {
    }
    co_return removed;
}
