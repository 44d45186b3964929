/*
 * Builds a complete reader environment for a test and drives readers through it by hand. reset()
 * has to run first, because the service pointers are null until then. After that make() creates a
 * reader on the bundle from services(), open() brings it to a loaded document, and read() moves
 * the clock and ticks the reading time. The outcome shows in row(), reports(), the two counters
 * and the list of failures. Readers keep raw pointers into the fixture, so they must be gone
 * before the next reset() or the fixture's end.
 */
#pragma once

// The three readers against the fake service, each with this fixture's own database, offline
// store (keys in a memory keychain) and a clock moved by hand.

#include "presentation/offline/controller/offline_page_controller.h"
#include "presentation/offline_read/controller/offline_read_controller.h"
#include "presentation/read/controller/read_controller.h"
#include "presentation/read_collection/controller/read_collection_controller.h"
#include "sql/buku_sqlite.h"
#include "sql/sql_helper.h"
#include "storage/book_file_service.h"
#include "storage/book_key_provider.h"

#include "../../fake_service/fake_service_fixture.h"
#include "../../fake_service/routes/fake_catalogue_data.h"
#include "../../fake_service/routes/fake_member_books.h"
#include "../../fake_service/routes/fake_sample_pdf.h"
#include "services/memory_secure_store.h"
#include "wait_task.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace reader_fixture {

using namespace velmora;

// A single field drives both clocks, so elapsed time and wall time cannot drift apart: with ms at
// 90000, monotonicMs() gives 90000 and now() gives 10:01:30.
class ManualClock : public ReaderClock {
public:
    qint64 ms = 0;
    qint64 monotonicMs() const override { return ms; }
    QDateTime now() const override {
        return QDateTime(QDate(2026, 12, 16), QTime(10, 0)).addMSecs(ms);
    }
};

inline const QString kMember = QString::fromLatin1(fake_sample::kMemberId);
inline const QString kBook = QStringLiteral("buku-1");
// The member's copy has an id of its own; the collection reader is opened by this one, the other
// two by kBook.
inline const QString kCopy = QStringLiteral("ba-buku-1");

class ReaderFixture {
public:
    FakeServiceFixture fake;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SQLHelper> db;
    std::shared_ptr<MemorySecureStore> keychain;
    std::unique_ptr<BookFileService> books;
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<OfflinePageController> list;
    int collectionRefreshes = 0;
    int shelfReloads = 0;
    QStringList failures;

    // The directory comes first because the database and the book service take their paths from
    // it, and the list comes after the database it points to. Counters and failures start from
    // zero again, so a test sees only its own callbacks.
    void reset() {
        fake.reset();
        fake.signIn();
        dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->path();
        db = std::make_unique<SQLHelper>([path] { return path; });
        keychain = std::make_shared<MemorySecureStore>();
        books = makeBooks(keychain);
        clock = std::make_shared<ManualClock>();
        OfflinePageController::Services listServices;
        listServices.db = db.get();
        listServices.memberId = []() -> QCoro::Task<QString> { co_return kMember; };
        list = std::make_unique<OfflinePageController>(listServices);
        collectionRefreshes = shelfReloads = 0;
        failures.clear();
    }

    // A book service over this fixture's store directory with its own key provider.
    std::unique_ptr<BookFileService> makeBooks(std::shared_ptr<MemorySecureStore> secure) {
        // The path is copied into the lambdas, so they do not depend on the dir member later.
        // Passing a different keychain gives a service that looks at the same files with other
        // keys.
        const QString path = dir->path();
        auto keys = std::make_shared<SecureStorageBookKeyProvider>(std::move(secure));
        auto store = std::make_shared<EncryptedBookStore>(
            keys, [path]() -> QCoro::Task<QString> { co_return path + "/support"; });
        return std::make_unique<BookFileService>(
            store, apiClientDownloader(), [path]() -> QCoro::Task<QString> { co_return path; });
    }

    fake_catalogue::CatalogueState& catalogue() {
        return fake.service().state<fake_catalogue::CatalogueState>();
    }
    // The book's file has `pages` pages; its record (and the member's copy) says `recordPages`.
    void shapeBook(int pages, int recordPages) {
        // The book must exist in the catalogue, as the pointer is used unchecked. The two counts
        // can differ on purpose: shapeBook(5, 8) serves a 5-page PDF for a record that claims 8.
        // The PDF is put in the cache under the asset id.
        fake_catalogue::Book* book = catalogue().bookById(kBook);
        book->jumlahHalaman = recordPages;
        catalogue().pdfCache[book->assetBukuId()] = fake::makeSamplePdf(book->judul, pages);
    }

    // The books and database pointers are borrowed and the callbacks capture this fixture, so the
    // bundle is valid only as long as both last. The callbacks merely count or collect, which lets
    // a test check how often a reader asked for a refresh.
    ReaderServices services() {
        ReaderServices out;
        out.books = books.get();
        out.db = db.get();
        out.clock = clock;
        out.memberId = [] { return kMember; };
        out.refreshCollection = [this]() -> QCoro::Task<> {
            ++collectionRefreshes;
            co_return;
        };
        out.reloadShelves = [this] { ++shelfReloads; };
        out.showFailure = [this](const QString& text) { failures << text; };
        return out;
    }

    // Picks the controller by name; a string that matches none of the three named kinds gives the
    // offline reader. The kind without bukuId leaves catalogueId unset, so that reader gets only
    // the copy's id and the bookId argument is ignored.
    std::unique_ptr<ReaderControllerBase> make(const QString& kind, const QString& bookId = kBook) {
        std::unique_ptr<ReaderControllerBase> reader;
        if (kind == QLatin1String("read")) {
            reader = std::make_unique<ReadController>(ReaderRoute{.bookId = bookId}, services());
        } else if (kind == QLatin1String("collection")) {
            reader = std::make_unique<ReadCollectionController>(
                ReaderRoute{.bookId = kCopy, .catalogueId = bookId}, services());
        } else if (kind == QLatin1String("collection without bukuId")) {
            reader = std::make_unique<ReadCollectionController>(ReaderRoute{.bookId = kCopy},
                                                                services());
        } else {
            // The QPointer turns null when the list is replaced or destroyed, and the refresh then
            // does nothing.
            reader = std::make_unique<OfflineReadController>(
                QVariant(bookId), services(),
                [list = QPointer<OfflinePageController>(list.get())]() -> QCoro::Task<> {
                    if (list)
                        co_await list->onInit();
                },
                []() -> QCoro::Task<QString> { co_return kMember; });
        }
        reader->progressSaver().setDelay(150);
        return reader;
    }

    // Opens the reader and waits for the document and the resume jump.
    static void open(ReaderControllerBase& reader) {
        // Connected before onInit(), since the document may finish loading while that is still
        // awaited; the later check therefore accepts a signal already counted or one that comes
        // within 2 seconds.
        QSignalSpy loaded(reader.pdfViewerController(), &PdfViewerController::documentLoaded);
        waitTask(reader.onInit());
        // The viewer opens the bytes off the UI thread.
        if (reader.hasBytes()) {
            // A reader without bytes skips this wait, so a failed opening can be tested too.
            // Leaving the Loading state is enough here: only a Ready document must also have sent
            // its signal.
            QTRY_VERIFY(reader.pdfViewerController()->status() != PdfViewerController::Loading);
            if (reader.pdfViewerController()->status() == PdfViewerController::Ready)
                QVERIFY(loaded.count() > 0 || loaded.wait(2000));
        }
        QCoreApplication::processEvents(); // the resume lands after the next turn
    }

    // Stores the book's copy and the member's row the way the online reader leaves them.
    void storeOnline() {
        // A full online session: opened, closed, then destroyed on return, so that a reader made
        // afterwards finds only what was stored.
        auto online = make(QStringLiteral("read"));
        open(*online);
        online->onClose();
    }

    std::optional<ModelBukuSql> row(const QString& id = kBook) {
        return waitTask(getOneBukuSQLite(id, kMember, *db));
    }

    // Seconds pass on the page; the ticker fires at each whole second.
    void read(qint64 ms, ReaderControllerBase& reader) {
        // Whole seconds are counted from the start of each call. From 0, read(2500) ticks at 1000
        // and 2000 and stops at 2500; a following read(600) ends at 3100 without a tick, because
        // the next one would be due at 3500.
        const qint64 end = clock->ms + ms;
        while (clock->ms + 1000 <= end) {
            clock->ms += 1000;
            reader.readingTime().tick();
        }
        clock->ms = end;
    }

    QList<wire::Json> reports() {
        // The reports are copied out, so a list taken earlier stays as it was when more arrive.
        QList<wire::Json> out;
        for (const auto& r :
             fake.service().state<fake_member_books::MemberBooksState>().readingReports)
            out.append(r);
        return out;
    }
};

} // namespace reader_fixture
