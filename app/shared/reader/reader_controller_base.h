#pragma once

#include "velmora_app.h"

#include "platform/screen_guard.h"
#include "routes/controller.h"
#include "shared/pdf/pdf_viewer_controller.h"
#include "shared/reader/progress_saver.h"
#include "shared/reader/reader_book.h"
#include "shared/reader/reader_mode.h"
#include "shared/reader/reader_services.h"
#include "shared/reader/reading_time_tracker.h"

#include <QByteArray>
#include <QVariantList>

#include <optional>

namespace velmora {

// One reader: opening, resume, the reading-time reports, the debounced progress save flushed at
// close, starred pages, the capture covers and the view flags. The readers of the app differ
// only in the hooks: how the record is fetched, the id of the local row and the store, the id
// the reports name, the page total of a finished book, the offline fallback and the refresh
// after a save.
class VELMORA_APP_EXPORT ReaderControllerBase : public Controller {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(velmora::PdfViewerController* pdfViewerController READ pdfViewerController CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int lastPageSeen READ lastPageSeenOrOne NOTIFY lastPageSeenChanged)
    Q_PROPERTY(int documentPageCount READ documentPageCount NOTIFY documentPageCountChanged)
    Q_PROPERTY(bool hasBook READ hasBook NOTIFY bookChanged)
    Q_PROPERTY(QString bookId READ bookId NOTIFY bookChanged)
    Q_PROPERTY(QString bookTitle READ bookTitle NOTIFY bookChanged)
    Q_PROPERTY(QString reviewBookId READ reviewBookId NOTIFY bookChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY bookChanged)
    Q_PROPERTY(QString headerAuthor READ headerAuthor NOTIFY bookChanged)
    Q_PROPERTY(QString headerPages READ headerPages NOTIFY bookChanged)
    Q_PROPERTY(QList<velmora::BookDetail> bookDetails READ bookDetails NOTIFY bookDetailsChanged)
    Q_PROPERTY(bool hasBytes READ hasBytes NOTIFY bookBytesChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadProgressChanged)
    Q_PROPERTY(bool isBookMissing READ isBookMissing NOTIFY isBookMissingChanged)
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(bool isSample READ isSample NOTIFY isSampleChanged)
    Q_PROPERTY(int samplePageLimit READ samplePageLimit CONSTANT)
    Q_PROPERTY(QList<int> starredPages READ starredPagesList NOTIFY starredPagesChanged)
    Q_PROPERTY(bool isCurrentStarred READ isCurrentStarred NOTIFY starredPagesChanged)
    Q_PROPERTY(velmora::ReaderModes::Value mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool isSearchNotFound READ isSearchNotFound WRITE setSearchNotFound NOTIFY
                   isSearchNotFoundChanged)
    Q_PROPERTY(bool isCaptureCovered READ isCaptureCovered NOTIFY isCaptureCoveredChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(
        QString pageInputText READ pageInputText WRITE setPageInputText NOTIFY pageInputTextChanged)
    Q_PROPERTY(QString reviewText READ reviewText WRITE setReviewText NOTIFY reviewTextChanged)

public:
    static constexpr int samplePageLimitValue = 10;
    static constexpr int screenshotCoverMs = 1000;

    ReaderControllerBase(ReaderServices services, QObject* parent = nullptr);
    ~ReaderControllerBase() override;

    // Opening: capture events, the record, the file, the stars, then the counting.
    QCoro::Task<> onInit() override;
    // Closing: no more capture events, no counting, the pending save written, the shelves told.
    void onClose() override;

    PdfViewerController* pdfViewerController() const { return m_viewer; }
    int currentPage() const { return m_currentPage; }
    std::optional<int> lastPageSeen() const { return m_lastPageSeen; }
    int lastPageSeenOrOne() const { return m_lastPageSeen.value_or(1); }
    int documentPageCount() const { return m_documentPageCount.value_or(0); }
    bool hasBook() const { return m_book.has_value(); }
    const std::optional<ReaderBook>& book() const { return m_book; }
    QString bookId() const { return m_book ? m_book->id : QString(); }
    QString bookTitle() const { return m_book ? m_book->judul : QString(); }
    // The three centred lines over the page: title, author ("-" when blank) and
    // "<pages> halaman" ("-" without a count).
    QString headerTitle() const;
    QString headerAuthor() const;
    QString headerPages() const;
    // Id the review dialog asks about.
    virtual QString reviewBookId() const { return bookId(); }
    QList<BookDetail> bookDetails() const;
    bool hasBytes() const { return m_bookBytes.has_value(); }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool isLoading() const { return m_isLoading; }
    double downloadProgress() const { return m_downloadProgress; }
    bool isBookMissing() const { return m_isBookMissing; }
    bool isOffline() const { return m_isOffline; }
    bool isSample() const { return m_isSample; }
    int samplePageLimit() const { return samplePageLimitValue; }
    const std::optional<QList<int>>& starredPages() const { return m_starredPages; }
    QList<int> starredPagesList() const { return m_starredPages.value_or(QList<int>()); }
    bool isCurrentStarred() const;
    ReaderMode mode() const { return m_mode; }
    void setMode(ReaderMode mode);
    // The bars are hidden (full-screen, with or without the search strip).
    bool isImmersive() const { return m_mode != ReaderMode::Paging; }
    bool isSearchOpen() const { return m_mode == ReaderMode::Searching; }
    bool isSearchNotFound() const { return m_isSearchNotFound; }
    void setSearchNotFound(bool on);
    bool isCaptureCovered() const { return m_isCaptureCovered; }
    bool isRecording() const { return m_isRecording; }
    QString pageInputText() const { return m_pageInputText; }
    void setPageInputText(const QString& text);
    QString reviewText() const { return m_reviewText; }
    void setReviewText(const QString& text);

    ReadingTimeTracker& readingTime() { return m_readingTime; }
    ProgressSaver& progressSaver() { return m_saver; }

    // The viewer reports a page change, or the go-to-page dialog submits one.
    Q_INVOKABLE void onPageChanged(int page);
    // The document loaded: resume at the furthest page once.
    Q_INVOKABLE void lanjutkanKeTerakhir();
    Q_INVOKABLE void goToLastPageSeen();
    Q_INVOKABLE void onStarChanged();
    Q_INVOKABLE void showPageSearchDialog() { Q_EMIT pageSearchDialogRequested(); }
    Q_INVOKABLE void review() { Q_EMIT reviewDialogRequested(); }

    // The search strip's action words.
    Q_INVOKABLE void onSearchAction(const QString& word);
    // Keyboard: open the search (sample or not), and Escape.
    Q_INVOKABLE void openSearch();
    Q_INVOKABLE void escape();
    // Tap zones over the page: -1 left, 0 middle, 1 right.
    Q_INVOKABLE void tapZone(int zone);
    // A screen reader's press on a zone does what the zone is called: a side zone turns the
    // page at once (the bars hide as a tap hides them), the middle one shows or hides the bars.
    Q_INVOKABLE void pressZone(int zone);

    // The go-to-page field: what it shows after the member typed `text`.
    Q_INVOKABLE QString limitPageText(const QString& text) const;
    // "Cari": jump to the typed page. Submitting from the keyboard also counts it as a change.
    Q_INVOKABLE bool searchTypedPage();
    Q_INVOKABLE bool submitTypedPage();

    // The member's stars, ascending.
    QCoro::Task<QList<int>> getStaredPages();
    QCoro::Task<int> getLastPageSeen(QString bookId);
    QCoro::Task<> toggleStar();

Q_SIGNALS:
    void currentPageChanged();
    void lastPageSeenChanged();
    void documentPageCountChanged();
    void bookChanged();
    void bookDetailsChanged();
    void bookBytesChanged();
    void errorMessageChanged();
    void isLoadingChanged();
    void downloadProgressChanged();
    void isBookMissingChanged();
    void isOfflineChanged();
    void isSampleChanged();
    void starredPagesChanged();
    void modeChanged();
    void isSearchNotFoundChanged();
    void isCaptureCoveredChanged();
    void isRecordingChanged();
    void pageInputTextChanged();
    void reviewTextChanged();
    void pageSearchDialogRequested();
    void reviewDialogRequested();
    // A progress save was written (tests, the offline list).
    void progressSaved(int furthest, const QString& status);

protected:
    // Hooks.
    // Fetches the record and keeps the local row; on no connection, the offline fallback.
    virtual QCoro::Task<> fetchRecord() = 0;
    // Opens the bytes of the fetched record (online or sample); failures are BookLoadException.
    virtual QCoro::Task<QByteArray> openBytes(std::function<void(double)> progress) = 0;
    // Id of the local row, the stars and the stored copy.
    virtual QString storeKey() const { return bookId(); }
    // Id the reading-time reports name; empty sends none.
    virtual QString reportBookId() const { return bookId(); }
    // Whether page changes count reading time at all; when not, the seconds keep adding up.
    virtual bool tracksReadingTime() const { return true; }
    // Pages of a finished book.
    virtual qint64 totalPages() const;
    // What refreshes after a progress save (empty: nothing); the online readers refresh the
    // collection unless offline. It must not need the reader: a save flushed at close refreshes
    // after the reader is gone.
    using Refresh = std::function<QCoro::Task<>()>;
    virtual Refresh refreshAfterSave() const;
    // Whether the record carries a file to open.
    virtual bool hasFile() const {
        return m_book && !m_book->id.isEmpty() && !m_book->assetBukuId.isEmpty();
    }

    // Shared steps the hooks use.
    // Opens the stored copy after a connection error: the local row gives the record.
    QCoro::Task<> offlineFallback(QString bookId);
    QString memberId() const { return m_services.memberId ? m_services.memberId() : QString(); }
    // The stored copy's path for the book (kept for the progress saves); empty for an id the
    // store refuses.
    QCoro::Task<QString> resolveStorePath(QString bookId);
    QString storePath() const { return m_storePath; }
    // After the online record's answer: the stored copy's path, the local row made (first
    // opening) or pointed at that path, the furthest page read, then the collection refreshed.
    // A sample keeps no row.
    QCoro::Task<> keepLocalRow(QString member, qint64 pages, QString judul, QString penulis);
    // Points the member's row of the book at the stored copy's path.
    QCoro::Task<> pointRowAtStore(QString id, QString member, QString path);
    // Takes the furthest page read from the book's row (the viewer jumps there once loaded).
    QCoro::Task<> resumeFromRow(QString id);

    void setBook(std::optional<ReaderBook> book);
    void setBookBytes(QByteArray bytes);
    void setErrorMessage(const QString& text);
    void setLastPageSeen(std::optional<int> page);
    void setSample(bool sample);
    void setOffline(bool offline);

    ReaderServices m_services;

private:
    QCoro::Task<> bukaBerkas();
    void simpanProgres();
    void setCurrentPage(int page);
    void onCaptureEvent(ScreenGuard::CaptureEvent event);
    void reportPageLeft(int page, qint64 seconds);
    void setLoading(bool loading);
    void setDownloadProgress(double fraction);
    void setDocumentPageCount(int pages);
    void setStarredPages(QList<int> pages);
    void setCaptureCovered(bool on);
    void setRecording(bool on);
    void setBookMissing(bool on);

    PdfViewerController* m_viewer;
    ReadingTimeTracker m_readingTime;
    ProgressSaver m_saver;
    QMetaObject::Connection m_captureConnection;
    int m_currentPage = 1;
    std::optional<int> m_lastPageSeen;
    std::optional<int> m_documentPageCount;
    bool m_isSample = false;
    bool m_hasResumed = false;
    std::optional<ReaderBook> m_book;
    std::optional<QByteArray> m_bookBytes;
    std::optional<QString> m_errorMessage;
    bool m_isLoading = false;
    double m_downloadProgress = 0.0;
    bool m_isBookMissing = false;
    bool m_isOffline = false;
    std::optional<QList<int>> m_starredPages;
    ReaderMode m_mode = ReaderMode::Paging;
    bool m_isSearchNotFound = false;
    bool m_isCaptureCovered = false;
    bool m_isRecording = false;
    QString m_storePath;
    QString m_pageInputText;
    QString m_reviewText;
    bool m_closed = false;
};

} // namespace velmora
