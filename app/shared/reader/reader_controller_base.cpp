/*
 * Runs a reading session around a PDF viewer, with the record and the bytes supplied by derived
 * readers. onInit fetches the record, loads the bytes unless the offline fallback already did,
 * reads the stars and then starts the time count. The viewer's page signals drive onPageChanged,
 * which reports time, moves the furthest page and schedules a save that simpanProgres writes as a
 * detached task. A coroutine here may resume after the reader is gone, so it checks a QPointer or
 * whileAlive before touching members again. onClose flushes the pending save and must run before
 * destruction.
 */
#include "shared/reader/reader_controller_base.h"

#include "api/laporan-literasi/data/post_laporan_literasi.h"
#include "sql/buku_sqlite.h"
#include "storage/book_file_service.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// Both status texts are stored as they stand in the row's status column and sent with
// progressSaved, so changing one leaves older rows with the former text.
const QString belumSelesai = QStringLiteral("Belum Selesai");
const QString selesaiDibaca = QStringLiteral("Selesai Dibaca");
const QString belumTersimpan = QStringLiteral(
    "Buku belum tersimpan di perangkat ini. Sambungkan ke internet untuk membukanya.");

// One progress save, complete in itself: at close it outlives the reader.
struct SaveJob {
    QString bookId;
    QString memberId;
    QString path;
    int furthest = 1;
    qint64 total = 1;
    // Borrowed, so the database must outlive the detached write.
    SQLHelper* db = nullptr;
};

// A stored furthest page as a page number: the row may hold any 64-bit value (a damaged or
// hostile database), which narrowed as is would wrap (2^63-1 becomes -1).
int pageFromRow(qint64 stored) {
    // Zero and negative values become page 1.
    return int(std::clamp<qint64>(stored, 1, std::numeric_limits<int>::max()));
}

// Takes the job by value, so the coroutine keeps its own copy across the wait. The status follows
// from the numbers: furthest 119 of 120 is unfinished, 120 of 120 is finished.
QCoro::Task<> writeProgress(SaveJob job) {
    QVariantMap values;
    values.insert(QStringLiteral("last_page_seen"), job.furthest);
    values.insert(QStringLiteral("status"),
                  job.furthest < job.total ? belumSelesai : selesaiDibaca);
    values.insert(QStringLiteral("asset_buku_path"), job.path);
    co_await updateBukuSQLite(job.bookId, job.memberId, values, *job.db);
}

} // namespace

// The tracker reads the clock from m_services, not from the parameter, which has been moved from
// by then. This relies on m_services being declared before m_readingTime.
ReaderControllerBase::ReaderControllerBase(ReaderServices services, QObject* parent)
    : Controller(parent), m_services(std::move(services)), m_viewer(new PdfViewerController(this)),
      m_readingTime(m_services.clock ? m_services.clock : std::make_shared<SystemReaderClock>()),
      m_saver([this] { simpanProgres(); }) {
    if (!m_services.db)
        m_services.db = &sqlHelper();
    connect(m_viewer, &PdfViewerController::pageChanged, this,
            &ReaderControllerBase::onPageChanged);
    connect(m_viewer, &PdfViewerController::documentLoaded, this, [this](int pages) {
        setDocumentPageCount(pages);
        lanjutkanKeTerakhir();
    });
    // A stored book the viewer cannot read never will: it goes, and the next opening downloads
    // it again instead of showing the same damage.
    connect(m_viewer, &PdfViewerController::loadFailed, this, [this](const QString& text) {
        // Only the damaged-file text leads to removal; after another load failure the stored copy
        // stays. The book must be set because storeKey() takes its id from it by default.
        if (text == PdfViewerController::damagedText() && !m_isSample && hasBook() &&
            m_services.books)
            startDetached(m_services.books->discardDamagedCopy(storeKey()),
                          "Removing a stored book that does not open");
    });
}

// Writes nothing: a save still pending here is lost with its timer, which is why onClose flushes
// it.
ReaderControllerBase::~ReaderControllerBase() = default;

// After each wait both conditions are checked: the reader may have been destroyed, or closed while
// the object still lives. Either way the opening stops without touching the state.
QCoro::Task<> ReaderControllerBase::onInit() {
    QPointer<ReaderControllerBase> self(this);
    if (m_services.guard)
        m_captureConnection = connect(m_services.guard, &ScreenGuard::events, this,
                                      &ReaderControllerBase::onCaptureEvent);
    // Nobody awaits the opening: a failure is logged here and the screen says so, instead of
    // waiting on "Buku sedang dimuat" for ever.
    bool failed = false;
    try {
        co_await fetchRecord();
        if (!self || m_closed)
            co_return;
        // The offline fallback has already loaded the bytes, or set an error, by the time it
        // returns. Without a record there is nothing to open.
        if (!m_isOffline && m_book)
            co_await bukaBerkas();
        if (!self || m_closed)
            co_return;
        QList<int> stars = co_await getStaredPages();
        if (!self || m_closed)
            co_return;
        setStarredPages(std::move(stars));
    } catch (const std::exception& e) {
        qWarning().noquote() << "The reader could not open the book:" << e.what();
        failed = true;
    }
    if (!self || m_closed)
        co_return;
    // bukaBerkas catches only BookLoadException, so another exception leaves the loading flag on
    // and it is cleared here. A message set earlier is more specific and is kept.
    if (failed) {
        setLoading(false);
        if (!m_errorMessage)
            setErrorMessage(BookLoadException::cannotOpen);
        co_return;
    }
    // Started last, so the time spent fetching and downloading is not counted as reading.
    m_readingTime.start();
}

void ReaderControllerBase::onClose() {
    // Set first, so a late page signal no longer moves the furthest page and a still running
    // onInit stops at its next check. simpanProgres does not look at this flag, which lets the
    // flush below write.
    m_closed = true;
    disconnect(m_captureConnection);
    m_readingTime.stop();
    m_saver.flush();
    if (m_services.reloadShelves)
        m_services.reloadShelves();
}

QCoro::Task<> ReaderControllerBase::bukaBerkas() {
    if (!hasFile()) {
        setBookMissing(true);
        co_return;
    }
    QPointer<ReaderControllerBase> self(this);
    setLoading(true);
    // The download may still report progress after the reader is gone, so the callback holds a
    // guarded pointer instead of this.
    auto progress = [self](double fraction) {
        if (self)
            self->setDownloadProgress(fraction);
    };
    try {
        QByteArray bytes = co_await openBytes(progress);
        if (!self)
            co_return;
        setBookBytes(std::move(bytes));
    } catch (const BookLoadException& e) {
        if (!self)
            co_return;
        setErrorMessage(e.message());
    }
    setLoading(false);
}

// Needs both the member's row and a stored copy: the row alone has no pages to show, and the copy
// alone has no title or furthest page. The id is taken by value because the coroutine uses it
// after several waits.
QCoro::Task<> ReaderControllerBase::offlineFallback(QString bookId) {
    QPointer<ReaderControllerBase> self(this);
    std::optional<ModelBukuSql> row;
    try {
        row = co_await getOneBukuSQLite(bookId, memberId(), *m_services.db);
    } catch (const std::exception& e) {
        // A row that cannot be read gives nothing to open from: the member is told so
        // instead of the reader waiting forever.
        qWarning() << "The stored row of the book could not be read:" << e.what();
    }
    bool stored = false;
    if (row && self && m_services.books)
        stored = co_await m_services.books->isAvailableOffline(bookId);
    if (!self)
        co_return;
    if (!row || !stored) {
        setErrorMessage(belumTersimpan);
        co_return;
    }
    // The row fills only these fields. The asset id stays empty, so the default hasFile() is false
    // for a book opened this way.
    ReaderBook book;
    book.id = row->idBuku;
    book.judul = row->judul;
    book.penulis = row->penulis;
    book.jumlahHalaman = row->totalPages;
    setBook(book);
    // Set before the bytes are loaded, because the viewer's documentLoaded signal resumes from
    // this value.
    setLastPageSeen(pageFromRow(row->lastPageSeen));
    // Makes onInit skip bukaBerkas and refreshAfterSave return no refresh.
    setOffline(true);
    // Fills m_storePath, which each progress save writes back into the row.
    co_await resolveStorePath(bookId);
    if (!self)
        co_return;
    try {
        QByteArray bytes = co_await m_services.books->openOffline(bookId);
        if (!self)
            co_return;
        setBookBytes(std::move(bytes));
    } catch (const BookLoadException& e) {
        if (self)
            setErrorMessage(e.message());
    }
}

QCoro::Task<QString> ReaderControllerBase::resolveStorePath(QString bookId) {
    QPointer<ReaderControllerBase> self(this);
    QString path;
    if (m_services.books) {
        try {
            path = co_await m_services.books->store().fileFor(BookId::from(bookId));
        } catch (const std::exception& e) {
            // An id the store refuses has no file; the row keeps an empty path.
            qDebug() << "No store path for the book:" << e.what();
        }
    }
    if (self)
        m_storePath = path;
    co_return path;
}

// Jumps at most once per reader. The flag is set only when there is a page beyond the first to go
// to, so a load that finds no furthest page yet leaves a later one free to resume. With a furthest
// page of 50 in a document of 42 pages, the target is 42.
void ReaderControllerBase::lanjutkanKeTerakhir() {
    if (m_hasResumed || m_isSample)
        return;
    int target = m_lastPageSeen.value_or(1);
    // A stored page past the end (another edition, a damaged row) resumes at the last page.
    if (m_viewer->pageCount() > 0)
        target = std::min(target, m_viewer->pageCount());
    if (target <= 1)
        return;
    m_hasResumed = true;
    // After the frame that shows the document; the jump then lands on a laid-out view.
    QTimer::singleShot(0, this, [this, target] {
        // Set before the jump, so a page signal for the target finds the page unchanged and does
        // not report time for the page shown before it.
        setCurrentPage(target);
        m_viewer->jumpToPage(target);
    });
}

void ReaderControllerBase::goToLastPageSeen() {
    m_viewer->jumpToPage(m_lastPageSeen.value_or(1));
}

void ReaderControllerBase::onPageChanged(int page) {
    if (m_closed)
        return;
    // The time belongs to the page being left, so it is reported before m_currentPage changes.
    // When the reader does not track time, pageLeft() is not called and the seconds keep adding
    // up.
    if (page != m_currentPage && tracksReadingTime()) {
        if (const std::optional<qint64> seconds = m_readingTime.pageLeft())
            reportPageLeft(m_currentPage, *seconds);
    }
    setCurrentPage(page);
    // A sample read past page 10 is sent back to it and returns here, so the page beyond the limit
    // does not become the furthest one.
    if (m_isSample && page > samplePageLimitValue) {
        m_viewer->jumpToPage(samplePageLimitValue);
        return;
    }
    // Turning back saves nothing. With a furthest page of 12, page 9 ends here, while page 13
    // becomes the furthest and restarts the save delay.
    if (page <= m_lastPageSeen.value_or(1))
        return;
    setLastPageSeen(page);
    m_saver.schedule();
}

void ReaderControllerBase::reportPageLeft(int page, qint64 seconds) {
    const QString id = reportBookId();
    if (id.isEmpty())
        return;
    // The clock made by default in the constructor went only to the tracker, so without a service
    // clock the system time is read directly.
    const QDateTime when =
        m_services.clock ? m_services.clock->now() : QDateTime::currentDateTime();
    // Captures nothing and takes its values as parameters: the lambda object dies when this method
    // returns, while the coroutine keeps its own copies of the parameters.
    auto post = [](QString id, qint64 seconds, qint64 page, QDateTime when) -> QCoro::Task<> {
        const auto response = co_await postLaporanLiterasi(id, seconds, page,
                                                           wire::WireDateTime::fromQDateTime(when));
        if (!response.data)
            qDebug() << "Reading-time report not taken for page" << page;
    };
    startDetached(post(id, seconds, page, when), "Reading-time report");
}

// The loaded document's count comes first, since the record may describe another edition. The
// result decides whether a save marks the book as finished.
qint64 ReaderControllerBase::totalPages() const {
    if (m_documentPageCount)
        return *m_documentPageCount;
    if (m_book && m_book->jumlahHalaman)
        return *m_book->jumlahHalaman;
    return 1;
}

ReaderControllerBase::Refresh ReaderControllerBase::refreshAfterSave() const {
    return m_isOffline ? Refresh() : m_services.refreshCollection;
}

void ReaderControllerBase::simpanProgres() {
    const QString id = storeKey();
    if (m_isSample || id.isEmpty())
        return;
    // Copies all that the write needs, so the detached task does not use the reader.
    SaveJob job{id,           memberId(),   m_storePath, m_lastPageSeen.value_or(1),
                totalPages(), m_services.db};
    // The same rule as in writeProgress; the two must agree, or listeners hear a status the row
    // does not hold.
    const QString status = job.furthest < job.total ? belumSelesai : selesaiDibaca;
    // The row is written before this returns (the database works on the calling thread), so a
    // save flushed at close is on disk before the shelves reload.
    startDetached(writeProgress(job), "Progress save");
    Q_EMIT progressSaved(job.furthest, status);
    // A save flushed at close refreshes too: the shelves the member returns to show it.
    if (Refresh refresh = refreshAfterSave()) {
        auto run = [](Refresh refresh) -> QCoro::Task<> { co_await refresh(); };
        startDetached(run(std::move(refresh)), "Collection refresh after a save");
    }
}

QCoro::Task<QList<int>> ReaderControllerBase::getStaredPages() {
    const QList<ModelStaredPagesSql> rows =
        co_await getStaredPagesSQLite(storeKey(), memberId(), *m_services.db);
    QList<int> pages;
    for (const ModelStaredPagesSql& row : rows)
        pages.append(int(row.halaman.value_or(0)));
    // The rows come in the order the query gives, so the ascending order is made here.
    std::sort(pages.begin(), pages.end());
    co_return pages;
}

QCoro::Task<int> ReaderControllerBase::getLastPageSeen(QString bookId) {
    const std::optional<ModelBukuSql> row =
        co_await getOneBukuSQLite(bookId, memberId(), *m_services.db);
    co_return row ? pageFromRow(row->lastPageSeen) : 1;
}

QCoro::Task<> ReaderControllerBase::toggleStar() {
    // Page, id and member are fixed before the first wait, so turning the page meanwhile does not
    // star the wrong one.
    const int page = m_currentPage;
    const QString id = storeKey();
    const QString member = memberId();
    bool alive = false;
    if (isCurrentStarred()) {
        const auto deleted =
            co_await whileAlive(this, deleteStaredPageSQLite(page, id, member, *m_services.db));
        alive = deleted.has_value();
    } else {
        const auto inserted =
            co_await whileAlive(this, insertStaredPageSQLite(page, id, member, *m_services.db));
        alive = inserted.has_value();
    }
    if (!alive)
        co_return;
    // The list is read again from the database instead of being edited, so it shows what was
    // stored even if the write changed nothing.
    auto stars = co_await whileAlive(this, getStaredPages());
    if (stars)
        setStarredPages(std::move(*stars));
}

void ReaderControllerBase::onStarChanged() {
    startDetached(toggleStar(), "Star toggle");
}

void ReaderControllerBase::onCaptureEvent(ScreenGuard::CaptureEvent event) {
    switch (event) {
    case ScreenGuard::ScreenshotTaken:
        setCaptureCovered(true);
        // With this as context, the timer call is dropped if the reader is destroyed within the
        // second.
        QTimer::singleShot(screenshotCoverMs, this, [this] { setCaptureCovered(false); });
        break;
    case ScreenGuard::RecordingStarted:
        setRecording(true);
        break;
    case ScreenGuard::RecordingStopped:
        setRecording(false);
        break;
    }
}

void ReaderControllerBase::onSearchAction(const QString& word) {
    if (word == QLatin1String("onChanged") || word == QLatin1String("Clear Text")) {
        setSearchNotFound(false);
    } else if (word == QLatin1String("Cancel Search")) {
        setMode(ReaderMode::Paging);
        setSearchNotFound(false);
        m_viewer->jumpToPage(m_currentPage);
    } else if (word == QLatin1String("noResultFound")) {
        setSearchNotFound(true);
    }
}

void ReaderControllerBase::openSearch() {
    setMode(ReaderMode::Searching);
}

// Leaves one level at a time: search closes to the normal view and returns to the current page,
// full screen brings the bars back, and in the normal view nothing happens.
void ReaderControllerBase::escape() {
    if (m_mode == ReaderMode::Searching) {
        m_viewer->clearSearch();
        setMode(ReaderMode::Paging);
        setSearchNotFound(false);
        m_viewer->jumpToPage(m_currentPage);
    } else if (m_mode == ReaderMode::Immersive) {
        setMode(ReaderMode::Paging);
    }
}

void ReaderControllerBase::tapZone(int zone) {
    if (zone == 0) {
        // A middle tap leaves an open search alone, as switching the mode would close its strip.
        if (m_mode != ReaderMode::Searching)
            setMode(m_mode == ReaderMode::Paging ? ReaderMode::Immersive : ReaderMode::Paging);
        return;
    }
    // With the bars showing, the first side tap only hides them; the next one turns the page.
    if (m_mode == ReaderMode::Paging) {
        setMode(ReaderMode::Immersive);
        return;
    }
    if (zone < 0)
        m_viewer->previousPage();
    else
        m_viewer->nextPage();
}

void ReaderControllerBase::pressZone(int zone) {
    // Hiding the bars first makes tapZone turn the page at once. The middle zone is left out
    // because tapZone toggles: hidden here, the bars would be shown again straight away.
    if (zone != 0 && m_mode == ReaderMode::Paging)
        setMode(ReaderMode::Immersive);
    tapZone(zone);
}

QString ReaderControllerBase::limitPageText(const QString& text) const {
    if (text.isEmpty())
        return text;
    // In a sample the smaller number wins: 300 pages give a limit of 10, 6 pages give 6. When the
    // limit is 0, a typed number stays as it is.
    qlonglong limit = m_viewer->pageCount();
    if (m_isSample)
        limit = std::min<qlonglong>(samplePageLimitValue, limit);
    bool ok = false;
    const qlonglong typed = text.toLongLong(&ok);
    if (!ok) {
        // Digits too many to count are still a page past the end.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        return limit > 0 && digits.match(text).hasMatch() ? QString::number(limit) : QString();
    }
    // With a limit of 320, "612" becomes "320". Values below 1 pass through and are raised when
    // the page is submitted.
    if (limit > 0 && typed > limit)
        return QString::number(limit);
    return text;
}

bool ReaderControllerBase::searchTypedPage() {
    bool ok = false;
    const int page = m_pageInputText.toInt(&ok);
    if (!ok)
        return false;
    m_viewer->jumpToPage(std::max(1, page));
    return true;
}

bool ReaderControllerBase::submitTypedPage() {
    bool ok = false;
    const int page = m_pageInputText.toInt(&ok);
    if (!ok)
        return false;
    // Pages below 1 mean the first; the viewer clamps the rest.
    const int target = std::clamp(page, 1, std::max(1, m_viewer->pageCount()));
    // Called before the jump, so the time on the old page is reported and the furthest page moves
    // without waiting for the viewer's signal.
    onPageChanged(target);
    m_viewer->jumpToPage(target);
    return true;
}

QList<BookDetail> ReaderControllerBase::bookDetails() const {
    return m_book ? m_book->details(documentPageCount()) : QList<BookDetail>();
}

QString ReaderControllerBase::headerTitle() const {
    const QString text = m_book ? m_book->judul : QString();
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString ReaderControllerBase::headerAuthor() const {
    const QString text = m_book ? m_book->penulis : QString();
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString ReaderControllerBase::headerPages() const {
    // Uses the record's count, while the details sheet prefers the document's, so this text
    // depends on bookChanged alone.
    const bool counted = m_book && m_book->jumlahHalaman;
    return (counted ? QString::number(*m_book->jumlahHalaman) : QStringLiteral("-")) +
           QStringLiteral(" halaman");
}

bool ReaderControllerBase::isCurrentStarred() const {
    return m_starredPages && m_starredPages->contains(m_currentPage);
}

// Setters: each notifies only on a real change.
void ReaderControllerBase::setMode(ReaderMode mode) {
    setIfChanged(this, m_mode, mode, &ReaderControllerBase::modeChanged);
}
void ReaderControllerBase::setSearchNotFound(bool on) {
    setIfChanged(this, m_isSearchNotFound, on, &ReaderControllerBase::isSearchNotFoundChanged);
}
void ReaderControllerBase::setPageInputText(const QString& text) {
    setIfChanged(this, m_pageInputText, text, &ReaderControllerBase::pageInputTextChanged);
}
void ReaderControllerBase::setReviewText(const QString& text) {
    setIfChanged(this, m_reviewText, text, &ReaderControllerBase::reviewTextChanged);
}
void ReaderControllerBase::setLoading(bool loading) {
    setIfChanged(this, m_isLoading, loading, &ReaderControllerBase::isLoadingChanged);
}
void ReaderControllerBase::setDownloadProgress(double fraction) {
    setIfChanged(this, m_downloadProgress, fraction,
                 &ReaderControllerBase::downloadProgressChanged);
}
void ReaderControllerBase::setBookMissing(bool on) {
    setIfChanged(this, m_isBookMissing, on, &ReaderControllerBase::isBookMissingChanged);
}
void ReaderControllerBase::setCaptureCovered(bool on) {
    setIfChanged(this, m_isCaptureCovered, on, &ReaderControllerBase::isCaptureCoveredChanged);
}
void ReaderControllerBase::setRecording(bool on) {
    setIfChanged(this, m_isRecording, on, &ReaderControllerBase::isRecordingChanged);
}
void ReaderControllerBase::setSample(bool sample) {
    setIfChanged(this, m_isSample, sample, &ReaderControllerBase::isSampleChanged);
}
void ReaderControllerBase::setOffline(bool offline) {
    setIfChanged(this, m_isOffline, offline, &ReaderControllerBase::isOfflineChanged);
}
void ReaderControllerBase::setLastPageSeen(std::optional<int> page) {
    setIfChanged(this, m_lastPageSeen, page, &ReaderControllerBase::lastPageSeenChanged);
}

void ReaderControllerBase::setCurrentPage(int page) {
    if (setIfChanged(this, m_currentPage, page, &ReaderControllerBase::currentPageChanged))
        Q_EMIT starredPagesChanged(); // whether the shown page is starred
}

void ReaderControllerBase::setDocumentPageCount(int pages) {
    // The details sheet shows the document's count, so its rows change along with it.
    if (setIfChanged(this, m_documentPageCount, pages,
                     &ReaderControllerBase::documentPageCountChanged))
        Q_EMIT bookDetailsChanged();
}

// Notifies without comparing, unlike the setters built on setIfChanged; setBook and setBookBytes
// do the same.
void ReaderControllerBase::setStarredPages(QList<int> pages) {
    m_starredPages = std::move(pages);
    Q_EMIT starredPagesChanged();
}

void ReaderControllerBase::setBook(std::optional<ReaderBook> book) {
    m_book = std::move(book);
    Q_EMIT bookChanged();
    Q_EMIT bookDetailsChanged();
}

void ReaderControllerBase::setBookBytes(QByteArray bytes) {
    // QByteArray shares its data between copies, so keeping the bytes here and handing them to the
    // viewer does not duplicate the book at this point.
    m_bookBytes = bytes;
    m_viewer->load(bytes);
    Q_EMIT bookBytesChanged();
}

void ReaderControllerBase::setErrorMessage(const QString& text) {
    setIfChanged(this, m_errorMessage, text, &ReaderControllerBase::errorMessageChanged);
}

} // namespace velmora
