// A wishlist of 500 entries, loaded from the fake service in this process: what one search costs
// once the typing delay is over (the filter over every title, the catalogue items of the shown
// entries and the grid's list model), and what one press of the sort button costs (the sort in
// place and the grid following). Each median must stay under one frame (16 ms).
// Usage: velmora_wishlist_bench [passes]

#include "bench_stats.h"

#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "routes/fake_wishlist_data.h"

#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "shared/wishlist/wishlist_controller.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace velmora;

using bench::medianMs;

namespace {

constexpr int kEntries = 500;
constexpr double kTargetMs = 16.0;

const char* const kWords[] = {"Laskar", "pelangi", "Bumi",   "hujan", "Senja",    "Cahaya",
                              "negeri", "Lima",    "Menara", "dukuh", "Ronggeng", "Paruk"};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 101;

    FakeServiceFixture fake;
    fake.reset();
    fake.signIn();
    auto& state = fake.service().state<fake_wishlist::FakeWishlistState>();
    auto& entries = state.entries[fake_sample::kMemberId];
    entries.clear();
    for (int i = 0; i < kEntries; ++i) {
        const std::string judul =
            std::string(kWords[i % 12]) + " " + kWords[(i / 12) % 12] + " " + std::to_string(i);
        const std::string copyId = "bp-bench-" + std::to_string(i);
        const std::string bookId = "buku-bench-" + std::to_string(i);
        entries.append({QString::fromLatin1(fake_sample::kLibraryId),
                        {{"id", "wishlist-bench-" + std::to_string(i)},
                         {"createdAt", "2024-03-01T10:00:00.000Z"},
                         {"updatedAt", "2024-03-01T10:00:00.000Z"},
                         {"bukuPerpustakaan",
                          fake_wishlist::copy(copyId.c_str(), bookId.c_str(), judul.c_str(),
                                              "Penulis", 1500 + i, i % 4, true, i % 5 == 0)}}});
    }
    QCoro::waitFor(SharedPreferencesManager::writePref(
        QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)));
    Registry::global().put(std::make_unique<LibraryContext>());
    Registry::global().lazyPut<IndexController>(true);
    Registry::global().lazyPut<WishlistController>(true);
    Registry::global().find<IndexController>();
    if (!QTest::qWaitFor([] { return idPerpustakaanAktif().has_value(); }, 10000)) {
        std::printf("the library did not load\nTARGETS MISSED\n");
        return 1;
    }
    WishlistController& wishlist = Registry::global().find<WishlistController>();
    if (!QTest::qWaitFor([&] { return wishlist.isLoaded(); }, 10000) ||
        wishlist.wishlist()->size() != kEntries) {
        std::printf("the wishlist did not load\nTARGETS MISSED\n");
        return 1;
    }

    // Keystrokes of a search as typed, then the box emptied (every entry shown again). The
    // delay itself is left out: it fires at once here, so the time is what follows it.
    wishlist.setSearchDelay(0);
    const QStringList queries{"", "l", "la", "las", "lask", "laskar", "laskar p", "bumi 1", ""};
    const double search = medianMs(passes, [&](int i) {
        wishlist.onSearch(queries[i % queries.size()]);
        while (wishlist.isSearchPending())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    });
    // A search that finds nothing and one that finds everything, the two ends.
    const double everything = medianMs(passes, [&](int i) {
        wishlist.onSearch(i % 2 ? QStringLiteral("") : QStringLiteral(" "));
        while (wishlist.isSearchPending())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    });
    // Sorting the whole list, A to Z and Z to A in turn.
    wishlist.onSearch(QString());
    while (wishlist.isSearchPending())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double sort = medianMs(passes, [&](int) { wishlist.sort(); });

    std::printf("wishlist of %d entries, median of %d passes (with the grid's list model)\n",
                kEntries, passes);
    std::printf("search keystrokes, after the delay: %7.2f ms  (target < %.0f ms)\n", search,
                kTargetMs);
    std::printf("search, all or none shown:          %7.2f ms  (target < %.0f ms)\n", everything,
                kTargetMs);
    std::printf("sort by title:                      %7.2f ms  (target < %.0f ms)\n", sort,
                kTargetMs);
    Registry::global().clear();
    if (std::max({search, everything, sort}) < kTargetMs) {
        std::printf("targets met\n");
        return 0;
    }
    std::printf("TARGETS MISSED\n");
    return 1;
}
