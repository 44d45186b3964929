// The category and all-books screens with a list paged to 1,000 books, their real pages on
// screen: the time from a first page's answer (after the debounce) to the list laid out again,
// for a search typed in the category and for a sort chosen in its filter bar; and the all-books
// screen's local price sort of the 1,000 books. Answers come from memory, so the figures are the
// screen's own work. Each must stay under one frame (16 ms) as a median.
// Usage: velmora_catalogue_lists_bench [passes]

#include "bench_page.h"
#include "bench_stats.h"

#include "fake_sample_data.h"
#include "fake_service_fixture.h"

#include "presentation/books/controller/books_controller.h"
#include "presentation/category/controller/category_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "shared/image/public_image_provider.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace velmora;

using bench::median;
using bench::medianMs;

namespace {

constexpr int kBooks = 1000;
constexpr int kPageSize = 20;
constexpr double kTargetMs = 16.0;

using Item = model_all_buku_perpustakaan::Payload;

Item book(int i) {
    Item item;
    item.id = QStringLiteral("bp-%1").arg(i);
    item.isVisible = true;
    item.jumlahSiapPinjam = i % 4;
    model_all_buku_perpustakaan::Buku buku;
    buku.judul = QStringLiteral("Buku Uji %1").arg(i);
    buku.penulis = QStringLiteral("Penulis %1").arg(i % 37);
    buku.assetSampulId = QStringLiteral("sampul-%1").arg(i % 50);
    buku.hargaSewa = (i * 7919) % 5000;
    buku.tahunTerbit = QString::number(2000 + i % 24);
    buku.sinopsis = QStringLiteral("Sinopsis buku uji nomor %1.").arg(i);
    item.buku = buku;
    return item;
}

// Pages of the generated catalogue, from memory: a text in "q" or "buku[judul][lke]" keeps the
// titles holding it.
CataloguePager::Fetch memoryFetch(const QList<Item>* all) {
    return [all](QString, wire::Json query,
                 std::optional<CancelToken>) -> QCoro::Task<APIResponse<ModelAllBukuPerpustakaan>> {
        const int page = query.contains("page") ? int(query["page"].get<qint64>()) : 1;
        QString text;
        if (query.contains("q"))
            text = QString::fromStdString(query["q"].get<std::string>());
        // Only the page's own items are copied: the service's share of the time stays small.
        ModelAllBukuPerpustakaan answer;
        int skip = (page - 1) * kPageSize;
        for (const Item& item : *all) {
            if (!text.isEmpty() && !item.buku->judul->contains(text))
                continue;
            if (skip-- > 0)
                continue;
            answer.payload.append(item);
            if (answer.payload.size() == kPageSize)
                break;
        }
        co_return APIResponse<ModelAllBukuPerpustakaan>{answer, 200, std::nullopt};
    };
}

// Pages the list to the end of the 1,000 books, as scrolling would.
void pageToTheEnd(CataloguePager& pager) {
    QCoro::waitFor(pager.searchNow());
    while (pager.list().count() < kBooks) {
        const int before = pager.list().count();
        QCoro::waitFor(pager.loadMore());
        if (pager.list().count() == before)
            break;
    }
}

// Lays the named view out again now, as the next frame would.
void layOut(QQuickItem* page, const char* view) {
    if (auto* list = page->findChild<QQuickItem*>(QString::fromLatin1(view)))
        list->ensurePolished();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 51;

    FakeServiceFixture fake;
    fake.reset();
    fake.signIn();
    Registry::global().put(std::make_unique<LibraryContext>());
    model_perpustakaan::Perpustakaan library;
    library.id = QString::fromLatin1(fake_sample::kLibraryId);
    Registry::global().find<LibraryContext>().setPerpustakaan(library);

    QList<Item> all;
    for (int i = 0; i < kBooks; ++i)
        all.append(book(i));

    bench::PageStage stage;
    QQmlEngine& engine = stage.engine;
    QQuickWindow& window = stage.window;

    // The category screen.
    CategoryController& category = bench::registerCategoryScreen();
    category.pager()->setFetch(memoryFetch(&all));
    QQuickItem* categoryPage = bench::loadPage(engine, window, "CategoryPage");
    if (!categoryPage)
        return 1;
    QTest::qWait(200);

    // The list paged to the end, then a first page: its answer applied and the list laid out.
    QList<double> searchTimes;
    QList<double> sortTimes;
    for (int i = 0; i < passes; ++i) {
        category.onSearch(QString());
        pageToTheEnd(*category.pager());
        layOut(categoryPage, "categoryList");
        // After the debounce: from the request going out to the answer laid out.
        category.onSearch(QStringLiteral("Uji %1").arg(i % 10));
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(category.pager()->searchNow());
        layOut(categoryPage, "categoryList");
        searchTimes.append(clock.nsecsElapsed() / 1e6);

        category.onSearch(QString());
        pageToTheEnd(*category.pager());
        layOut(categoryPage, "categoryList");
        category.filter()->setUrut(i % 2 ? QStringLiteral("terbaru")
                                         : QStringLiteral("terpopuler"));
        category.terapkanFilter();
        clock.restart();
        QCoro::waitFor(category.pager()->searchNow());
        layOut(categoryPage, "categoryList");
        sortTimes.append(clock.nsecsElapsed() / 1e6);
    }
    delete categoryPage;

    // The all-books screen: the grid of 1,000 cards sorted by price, alternating.
    Registry::global().lazyPut<BooksController>();
    BooksController& books = Registry::global().find<BooksController>();
    books.pager()->setFetch(memoryFetch(&all));
    QQuickItem* booksPage = bench::loadPage(engine, window, "BooksPage");
    if (!booksPage)
        return 1;
    pageToTheEnd(*books.pager());
    layOut(booksPage, "booksGrid");
    QTest::qWait(200);
    const double priceSort = medianMs(passes, [&](int) {
        books.sortBooks();
        layOut(booksPage, "booksGrid");
    });
    const int sortedCount = books.pager()->list().count();
    delete booksPage;

    const double searchMedian = median(searchTimes);
    const double sortMedian = median(sortTimes);
    const bool met = searchMedian < kTargetMs && sortMedian < kTargetMs && priceSort < kTargetMs &&
                     sortedCount == kBooks;
    std::printf(
        "category list paged to %d books, median of %d passes, answer applied and laid out\n",
        kBooks, passes);
    std::printf("  search answer: %.2f ms (target < %.0f ms)\n", searchMedian, kTargetMs);
    std::printf("  sort chosen in the filter bar: %.2f ms (target < %.0f ms)\n", sortMedian,
                kTargetMs);
    std::printf("all-books grid of %d books, local price sort: %.2f ms (target < %.0f ms)\n",
                sortedCount, priceSort, kTargetMs);
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    Registry::global().clear();
    return met ? 0 : 1;
}
