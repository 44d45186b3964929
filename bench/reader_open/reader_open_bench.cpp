// The reader's PDF view, offscreen at 1280 x 800:
// - open: a 100 MiB book read from the sealed offline store (decrypted into memory), loaded and
//   its first page drawn; median of several opens (target < 150 ms);
// - offline reader: the same book opened by the offline reader's controller (its local row, the
//   store path, the stored copy through the book service, the list refresh) to its first page
//   drawn; median (target: under the online reader's 150 ms);
// - turn: next page to the new page drawn, a member's pace; median (target < 50 ms);
// - memory: peak resident memory after 500 turns within 10 % of that after 50;
// - search: a 300-page generated book, time to the first hit and to completion (reported).
// Usage: bench_reader_open [opens]

#include "bench_stats.h"

#include "presentation/offline/controller/offline_page_controller.h"
#include "presentation/offline_read/controller/offline_read_controller.h"
#include "shared/pdf/pdf_page_view.h"
#include "shared/pdf/pdf_viewer_controller.h"
#include "sql/buku_sqlite.h"
#include "sql/sql_helper.h"
#include "storage/book_file_service.h"
#include "storage/encrypted_book_store.h"

#include "fake_key_provider.h"
#include "test_pdf.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;

using bench::median;
using bench::peakResidentMiB;

namespace {

constexpr double kOpenTargetMs = 150;
constexpr double kTurnTargetMs = 50;
constexpr double kMemoryGrowthLimit = 0.10;
constexpr qsizetype kBookBytes = 100LL * 1024 * 1024;

// A book of scanned-looking pages: each carries an image of noise, which does not compress, so
// the file reaches the wanted size the way a scanned book does.
QByteArray bigBook(qsizetype wanted) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setResolution(72);
    QPainter painter(&writer);
    QImage noise(600, 600, QImage::Format_RGB888);
    // The writer may store the image compressed (as a JPEG), so pages are added until the file
    // it has written so far reaches the wanted size.
    for (int page = 0; bytes.size() < wanted; ++page) {
        if (page > 0)
            writer.newPage();
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int x = 0; x < noise.bytesPerLine() / 4; ++x)
                line[x] = QRandomGenerator::global()->generate();
        }
        painter.drawImage(QRect(20, 60, 380, 380), noise);
        painter.drawText(40, 40, QStringLiteral("Halaman %1").arg(page + 1));
    }
    painter.end();
    return bytes;
}

template <class T> T wait(QCoro::Task<T>&& task) {
    return QCoro::waitFor(std::move(task));
}

struct Stage {
    Stage() {
        window.resize(1280, 800);
        view = new PdfPageView(window.contentItem());
        view->setSize(QSizeF(1280, 800));
        view->setController(&controller);
        window.show();
    }
    // Waits until the current page is drawn at its full rendering.
    bool drawn(int page, int timeoutMs = 5000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (view->currentPageDrawn() && controller.currentPage() == page)
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        return false;
    }
    void idle(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QQuickWindow window;
    PdfViewerController controller;
    PdfPageView* view = nullptr;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int opens = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    bool met = true;

    // Open: from the sealed store to the first page drawn.
    QTemporaryDir dir;
    const QString storeDir = dir.path();
    EncryptedBookStore store(std::make_shared<FakeKeyProvider>(),
                             [storeDir]() -> QCoro::Task<QString> { co_return storeDir; });
    {
        const QByteArray book = bigBook(kBookBytes);
        std::printf("book: %.1f MiB\n", double(book.size()) / (1024 * 1024));
        wait(store.save(BookId::from(QStringLiteral("besar")), piecesOf(book)));
    }
    std::vector<double> openMs;
    for (int i = 0; i < opens; ++i) {
        Stage stage;
        stage.idle(50);
        QElapsedTimer t;
        t.start();
        const QByteArray bytes = wait(store.read(BookId::from(QStringLiteral("besar"))));
        const double readMs = double(t.nsecsElapsed()) / 1e6;
        stage.controller.load(bytes);
        if (!stage.drawn(1)) {
            std::fprintf(stderr, "open %d: the first page was not drawn\n", i + 1);
            return 2;
        }
        openMs.push_back(double(t.nsecsElapsed()) / 1e6);
        std::printf("open %d: %.1f ms (store read and decrypt %.1f ms)\n", i + 1, openMs.back(),
                    readMs);
    }
    const double openMedian = median(openMs);
    std::printf("median open to first page drawn: %.1f ms (target < %.0f ms)\n", openMedian,
                kOpenTargetMs);
    met = met && openMedian < kOpenTargetMs;

    // The offline reader: its row, the stored copy through the book service, the list refresh.
    {
        auto keys = std::make_shared<FakeKeyProvider>();
        auto shared = std::make_shared<EncryptedBookStore>(
            keys, [storeDir]() -> QCoro::Task<QString> { co_return storeDir; });
        BookFileService books(shared, {},
                              [storeDir]() -> QCoro::Task<QString> { co_return storeDir; });
        SQLHelper db([storeDir] { return storeDir; });
        const QString member = QStringLiteral("u-1");
        const QString path = wait(shared->fileFor(BookId::from(QStringLiteral("besar"))));
        wait(insertBukuSQLite(
            ModelBukuSql{QStringLiteral("besar"),
                         member,
                         1,
                         400,
                         wire::WireDateTime::fromQDateTime(QDateTime::currentDateTime().addDays(3)),
                         QStringLiteral("Belum Dibaca"),
                         {},
                         path,
                         QStringLiteral("Buku Besar"),
                         QStringLiteral("Penulis"),
                         QStringLiteral("PINJAM")},
            db));
        OfflinePageController::Services listServices;
        listServices.db = &db;
        listServices.memberId = [member]() -> QCoro::Task<QString> { co_return member; };
        OfflinePageController list(listServices);
        std::vector<double> offlineMs;
        for (int i = 0; i < opens; ++i) {
            ReaderServices services;
            services.books = &books;
            services.db = &db;
            // The reader refreshes the offline list it was opened from, as the screen does.
            OfflineReadController reader(
                QVariant(QStringLiteral("besar")), services, [&list] { return list.onInit(); },
                [member]() -> QCoro::Task<QString> { co_return member; });
            Stage stage;
            stage.view->setController(reader.pdfViewerController());
            stage.idle(50);
            QElapsedTimer t;
            t.start();
            wait(reader.onInit());
            if (!reader.hasBytes()) {
                std::fprintf(stderr, "offline open %d: %s\n", i + 1,
                             qPrintable(reader.errorMessage()));
                return 2;
            }
            QElapsedTimer w;
            w.start();
            while (w.elapsed() < 5000 && !(stage.view->currentPageDrawn() &&
                                           reader.pdfViewerController()->currentPage() == 1))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (!stage.view->currentPageDrawn()) {
                std::fprintf(stderr, "offline open %d: the first page was not drawn\n", i + 1);
                return 2;
            }
            offlineMs.push_back(double(t.nsecsElapsed()) / 1e6);
            std::printf("offline reader open %d: %.1f ms\n", i + 1, offlineMs.back());
            reader.onClose();
        }
        const double offlineMedian = median(offlineMs);
        std::printf("median offline reader open to first page drawn: %.1f ms (target < %.0f ms, "
                    "the online reader's)\n",
                    offlineMedian, kOpenTargetMs);
        met = met && offlineMedian < kOpenTargetMs;
    }

    // Turns and memory, over a 520-page book turned front to back.
    {
        Stage stage;
        stage.controller.load(test::makeTestPdf(520, [](int page) {
            return QStringLiteral("Isi halaman %1 dengan beberapa baris teks untuk digambar.")
                .arg(page);
        }));
        if (!stage.drawn(1))
            return 2;
        std::vector<double> turnMs;
        double after50 = 0;
        for (int turn = 1; turn <= 500; ++turn) {
            stage.idle(20); // the member reads a moment; the neighbour renders meanwhile
            QElapsedTimer t;
            t.start();
            stage.controller.nextPage();
            if (!stage.drawn(turn + 1)) {
                std::fprintf(stderr, "turn %d: the page was not drawn\n", turn);
                return 2;
            }
            turnMs.push_back(double(t.nsecsElapsed()) / 1e6);
            if (turn == 50)
                after50 = peakResidentMiB();
        }
        const double after500 = peakResidentMiB();
        const double turnMedian = median(turnMs);
        std::printf("median page turn to page drawn: %.1f ms (target < %.0f ms)\n", turnMedian,
                    kTurnTargetMs);
        std::printf("peak RSS after 50 turns: %.1f MiB, after 500: %.1f MiB (growth %.1f %%, "
                    "target <= %.0f %%)\n",
                    after50, after500, 100 * (after500 - after50) / after50,
                    100 * kMemoryGrowthLimit);
        met = met && turnMedian < kTurnTargetMs && after500 <= after50 * (1 + kMemoryGrowthLimit);
    }

    // Search, reported only.
    {
        PdfViewerController controller;
        controller.load(test::makeTestPdf(300, [](int page) {
            return page == 150 || page == 290 ? QStringLiteral("di sini ada merpati putih")
                                              : QStringLiteral("kata biasa di halaman ini");
        }));
        // The document opens off the UI thread first.
        while (controller.status() == PdfViewerController::Loading)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QElapsedTimer t;
        t.start();
        PdfSearchResult* result = controller.searchText(QStringLiteral("merpati"));
        double firstHit = -1;
        while (!result->isCompleted()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (firstHit < 0 && result->hasResult())
                firstHit = double(t.nsecsElapsed()) / 1e6;
        }
        const double done = double(t.nsecsElapsed()) / 1e6;
        if (firstHit < 0 && result->hasResult())
            firstHit = done;
        std::printf("search of 300 pages: first hit after %.1f ms, completed after %.1f ms, "
                    "%d hits (reported)\n",
                    firstHit, done, result->totalCount());
    }

    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
