// A first synchronisation of 50 new collection entries (each a cover download and a new row)
// against the fake service answering after 20 ms, compared with the same 50 cover downloads one
// after another, which is the order the synchronisation keeps. Usage: bench_collection_sync
// [entries] [delay ms]

#include "bench_stats.h"

#include "api/api_client.h"
#include "api/api_path.h"
#include "fake_service.h"
#include "routes/registry.h"
#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"
#include "shared/collection/collection_controller.h"
#include "shared/image/public_image_provider.h"
#include "sql/buku_sqlite.h"
#include "sql/sql_helper.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace velmora;

using bench::median;

namespace {

// Inclusive upper bound for the median synchronisation time divided by the median time of the bare
// covers. If the covers take 1000 ms, a synchronisation may take about 1100 ms, so all its work
// beyond the downloads has to fit in roughly a tenth.
constexpr double kTargetRatio = 1.10;

// The index goes into every id, title and cover id, so no two entries share a book or a cover. A
// count of zero or less gives an empty list.
QList<model_koleksi::Payload> entries(int count) {
    QList<model_koleksi::Payload> out;
    for (int i = 0; i < count; ++i) {
        model_koleksi::Payload entry;
        entry.id = QStringLiteral("koleksi-%1").arg(i);
        entry.tipe = QStringLiteral("PINJAM");
        entry.waktuHabis = wire::WireDateTime::currentUtc();
        model_koleksi::BukuAnggota copy;
        copy.id = QStringLiteral("bench-%1").arg(i);
        copy.judul = QStringLiteral("Buku %1").arg(i);
        copy.penulis = QStringLiteral("Penulis");
        copy.jumlahHalaman = 100;
        copy.assetSampulId = QStringLiteral("sampul-bench-%1").arg(i);
        entry.bukuAnggota = copy;
        out << entry;
    }
    return out;
}

// The parameters are taken by value because a coroutine keeps its own copies across suspensions,
// where a reference could outlive its target. The optionals are dereferenced unchecked, so each
// entry needs a bukuAnggota with an id and an assetSampulId, as entries() gives it.
QCoro::Task<bool> downloadsInSequence(QList<model_koleksi::Payload> list, QString directory) {
    for (const auto& entry : list) {
        APIParam<wire::Json> param{.path = APIPath::publicAsset(*entry.bukuAnggota->assetSampulId),
                                   .publicCall = true};
        // Awaiting inside the loop starts a request only once the previous one has ended, so the
        // delays add up: 50 covers at 20 ms take at least 1000 ms.
        const auto response = co_await apiClient().download(
            std::move(param), directory + u'/' + *entry.bukuAnggota->id + QStringLiteral(".png"),
            PublicImageLoader::kMaxImageBytes);
        if (response.error)
            co_return false;
    }
    co_return true;
}

double seconds(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 50;
    const int delayMs = args.size() > 2 ? args.at(2).toInt() : 20;

    FakeService service;
    if (!service.listen(0))
        return 2;
    service.faults().delayMs = delayMs;
    QTemporaryDir dir;
    SharedPreferencesManager::useStores(
        std::make_shared<JsonPreferenceStore>(dir.filePath(QStringLiteral("prefs.json"))),
        std::make_shared<MemorySecureStore>());
    apiClient().setBaseUrl(service.baseUrl());
    const QList<model_koleksi::Payload> list = entries(count);

    std::vector<double> plain, sync;
    const int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir work;
        QDir(work.path()).mkpath(QStringLiteral("plain"));
        QElapsedTimer clock;
        clock.start();
        // A failed download ends the run with 3, since a pass cut short would make the baseline
        // too fast.
        if (!QCoro::waitFor(downloadsInSequence(list, work.filePath(QStringLiteral("plain")))))
            return 3;
        plain.push_back(seconds(clock));

        // A fresh database and cover folder: every entry is new.
        const QString path = work.path();
        // Declared before the controller, which is handed its address, and after the temporary
        // folder, so that destruction runs controller, database, folder.
        SQLHelper db([path] { return path; });
        CollectionController controller;
        const QString covers = work.filePath(QStringLiteral("covers"));
        controller.setStorage({&db, [covers] { return covers; }});
        // Restarted here so that making the database object and the controller is not timed.
        clock.restart();
        QCoro::waitFor(controller.synchronizeData(list));
        sync.push_back(seconds(clock));
        // A synchronisation that kept fewer entries would look fast, so a missing list or a wrong
        // size ends the run before the figures are compared.
        if (!controller.bukuLokal() || controller.bukuLokal()->size() != count)
            return 4;
    }
    const double plainS = median(plain);
    const double syncS = median(sync);
    const double ratio = syncS / plainS;
    std::printf("%d new entries, fake service answering after %d ms, median of %d rounds\n", count,
                delayMs, rounds);
    std::printf("covers one after another: %7.1f ms (%.1f ms each)\n", plainS * 1000,
                plainS * 1000 / count);
    std::printf("first synchronisation:    %7.1f ms (%.1f ms each)\n", syncS * 1000,
                syncS * 1000 / count);
    std::printf("ratio synchronisation / covers: %.3f (target <= %.2f)\n", ratio, kTargetRatio);
    const bool met = ratio <= kTargetRatio;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    // Cleared while the application object, the service and the temporary folder still exist,
    // since main's locals are destroyed only after the return.
    Registry::global().clear();
    return met ? 0 : 1;
}
