// The offline library over 1,000 stored books of the member (and 1,000 rows of the collection
// never opened here, which it leaves out):
// - open: the list read from the local database into its model; median (target < 50 ms);
// - search: from the debounce firing to the filtered rows in the model, for words that find
//   many, few and no titles; median of all answers (target < 50 ms).
// Usage: bench_offline_library [rounds]

#include "bench_stats.h"

#include "presentation/offline/controller/offline_page_controller.h"
#include "sql/buku_sqlite.h"
#include "sql/sql_helper.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;

using bench::median;

namespace {

constexpr double kTargetMs = 50;
constexpr int kRows = 1000;

const char* const kWords[] = {"Laut", "Senja", "Bumi", "Hujan", "Kota", "Rindu", "Angin", "Pagi"};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    QTemporaryDir dir;
    const QString path = dir.path();
    SQLHelper db([path] { return path; });
    const QString member = QStringLiteral("u-1");
    const auto expiry =
        wire::WireDateTime::fromQDateTime(QDateTime::currentDateTime().addSecs(3 * 3600));
    QCoro::waitFor(db.transaction([&]() -> QCoro::Task<> {
        for (int i = 0; i < 2 * kRows; ++i) {
            const bool stored = i % 2 == 0;
            const QString title = QStringLiteral("%1 %2 Jilid %3")
                                      .arg(QString::fromLatin1(kWords[i % 8]),
                                           QString::fromLatin1(kWords[(i / 8) % 8]))
                                      .arg(i);
            // Named first: GCC 12 destroys a braced temporary of a co_await twice.
            ModelBukuSql row{QStringLiteral("buku-%1").arg(i),
                             member,
                             1 + i % 50,
                             120,
                             expiry,
                             QStringLiteral("Belum Selesai"),
                             {},
                             stored ? std::optional<QString>(path + "/buku.vlb") : std::nullopt,
                             title,
                             QStringLiteral("Penulis %1").arg(i),
                             QStringLiteral("PINJAM")};
            co_await insertBukuSQLite(std::move(row), db);
        }
    }));

    OfflinePageController::Services services;
    services.db = &db;
    services.memberId = [member]() -> QCoro::Task<QString> { co_return member; };
    OfflinePageController list(services);

    std::vector<double> openMs;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        QCoro::waitFor(list.onInit());
        openMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    if (list.items()->rowCount() != kRows) {
        std::fprintf(stderr, "listed %d rows, expected %d\n", list.items()->rowCount(), kRows);
        return 2;
    }
    const double openMedian = median(openMs);
    std::printf("rows listed: %d of %d\n", list.items()->rowCount(), 2 * kRows);
    std::printf("median open of the list: %.2f ms (target < %.0f ms)\n", openMedian, kTargetMs);

    // A search answers when the model holds the rows again after the debounce fired.
    QElapsedTimer answer;
    std::vector<double> searchMs;
    bool answered = false;
    QObject::connect(list.items(), &RecordListModelBase::loadedChanged, [&] {
        if (!list.items()->loaded())
            answer.start();
        else if (answer.isValid()) {
            searchMs.push_back(double(answer.nsecsElapsed()) / 1e6);
            answered = true;
        }
    });
    const QStringList queries{QStringLiteral("Laut"),     QStringLiteral("Senja Kota"),
                              QStringLiteral("Jilid 99"), QStringLiteral("tidak ada"),
                              QStringLiteral("laut"),     QString()};
    for (int i = 0; i < rounds; ++i) {
        for (const QString& query : queries) {
            answered = false;
            list.search(query);
            QElapsedTimer guard;
            guard.start();
            while (!answered && guard.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!answered) {
                std::fprintf(stderr, "search \"%s\" never answered\n", qPrintable(query));
                return 2;
            }
        }
    }
    const double searchMedian = median(searchMs);
    std::printf("searches: %zu, median answer after the debounce: %.2f ms, slowest %.2f ms "
                "(target < %.0f ms)\n",
                searchMs.size(), searchMedian, *std::max_element(searchMs.begin(), searchMs.end()),
                kTargetMs);

    const bool met = openMedian < kTargetMs && searchMedian < kTargetMs;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
