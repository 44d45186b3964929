#pragma once

#include "velmora_app.h"

#include "api/api_response.h"
#include "storage/book_load_exception.h"
#include "storage/encrypted_book_store.h"
#include "storage/piece_stream.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// (bytes received so far, total length or -1), called for every received piece.
using DownloadProgress = std::function<void(qint64 received, qint64 total)>;
// Fetches a book file: the answer's data is the body as a stream of pieces; no data when the
// request failed (no answer, an error status, no body).
using BookDownloader = std::function<QCoro::Task<APIResponse<std::shared_ptr<PieceStream>>>(
    QString address, DownloadProgress progress)>;

// The application's downloader: apiClient().openStream, with the member's bearer token.
VELMORA_APP_EXPORT BookDownloader apiClientDownloader();
// The fraction of a download received so far, 0.0 while the length is unknown.
using BookProgress = std::function<void(double fraction)>;

// The only way screens obtain a book's bytes and the only writer of the offline store. A book
// opened online comes from the stored copy when there is one; otherwise it is streamed, sealed
// into the store while it downloads and read back. Bytes reach the caller from memory only.
// Every failure of the three openings is a BookLoadException with one of its messages; a
// download this device could not store says so instead of blaming the connection.
class VELMORA_APP_EXPORT BookFileService : public QObject {
    Q_OBJECT
public:
    // The viewer temporary-file prefix swept at start. Our viewer reads books from memory and
    // writes no such files; the prefix stays specific so the sweep can never touch anything else.
    static inline const QString viewerTempPrefix = QStringLiteral("velmora_viewer_");

    BookFileService(std::shared_ptr<EncryptedBookStore> store, BookDownloader downloader,
                    EncryptedBookStore::DirProvider tempDirProvider, QObject* parent = nullptr);

    EncryptedBookStore& store() const { return *m_store; }

    QCoro::Task<QByteArray> openOnline(QString assetId, QString bookId, BookProgress progress = {});
    QCoro::Task<QByteArray> openSample(QString bookId, BookProgress progress = {});
    QCoro::Task<QByteArray> openOffline(QString bookId);
    QCoro::Task<bool> isAvailableOffline(QString bookId);

    // Removes the stored copy of a book the viewer cannot open: it was kept whole, but what came
    // was no readable book (a page in its place, a file cut short and reported complete), so
    // the next online opening downloads it again. Never fails.
    QCoro::Task<void> discardDamagedCopy(QString bookId);

    // Start-up sweeps; neither ever fails.
    QCoro::Task<void> sweepLegacyFiles();
    QCoro::Task<int> sweepViewerTempFiles();

private:
    QCoro::Task<QByteArray> loadOnline(QString bookId, QString assetId, BookProgress progress);
    QCoro::Task<QByteArray> loadSample(QString bookId, BookProgress progress);
    QCoro::Task<QByteArray> loadOffline(QString bookId);
    static QCoro::Task<QByteArray> onlyBookLoadErrors(QCoro::Task<QByteArray> action);

    std::shared_ptr<EncryptedBookStore> m_store;
    BookDownloader m_downloader;
    EncryptedBookStore::DirProvider m_tempDirProvider;
};
