#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "quiet_period.h"
#include "routes/fake_catalogue_data.h"
#include "routes/fake_library_data.h"
#include "wait_task.h"

#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "services/auth_storage.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "utils/notifier.h"

#include <QTest>

using namespace velmora;

namespace {

const QString kLib = QString::fromLatin1(fake_sample::kLibraryId);
const QString kCode = QString::fromLatin1(fake_sample::kLibraryCode);
const QString kOther = QString::fromLatin1(fake_library::kSecondLibraryId);
const QString kOtherCode = QString::fromLatin1(fake_library::kSecondLibraryCode);

// "METHOD path" of every request but the images.
QStringList log(FakeService& service) {
    QStringList out;
    for (const FakeRequest& r : service.requests()) {
        if (!r.path.startsWith(QStringLiteral("/asset/public/")))
            out.append(QString::fromLatin1(r.method) + u' ' + QString::fromLatin1(r.target));
    }
    return out;
}

QStringList tenRequests(const QString& id, const QString& code) {
    return {"GET /hak-akses/all-access",
            "GET /perpustakaan/" + code,
            "GET /buku-perpustakaan/by-id/" + id + "?isPin=true",
            "GET /buku-perpustakaan/by-id/" + id + "?buku%5Bpromo%5D%5Bnoteql%5D=null",
            "GET /buku-perpustakaan/by-id/" + id,
            "GET /katalog-buku-perpustakaan/" + id,
            "GET /buku-perpustakaan/baru-dibaca/" + id,
            "GET /buku-perpustakaan/terpopuler/" + id,
            "GET /buku-perpustakaan/terpopuler/" + id + "?days=7",
            "GET /buku-perpustakaan/terbaru/" + id};
}

QStringList titles(RecordListModelBase* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->get(i).value("buku").toMap().value("judul").toString());
    return out;
}

bool allListsLoaded(IndexController& index) {
    for (RecordListModelBase* list :
         {index.bukuPin(), index.bukuSemua(), index.bukuPromo(), index.bukuBaruDibaca(),
          index.bukuTerpopuler(), index.bukuTerpopulerMingguan(), index.bukuTerbaru()}) {
        if (!list->loaded())
            return false;
    }
    const LibraryContext& library = Registry::global().find<LibraryContext>();
    return library.hasPerpustakaan() && library.katalog().has_value();
}

} // namespace

// The library context: its opening sequence, the banner order, the lists, the failure notices,
// the promotion paging and the dropping of an earlier run's answers.
class TstIndexController : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

    void remember(const std::optional<QString>& kode, const std::optional<QString>& id) {
        PrefEntries entries;
        if (kode)
            entries.append({QStringLiteral("kodePerpustakaan"), *kode});
        if (id)
            entries.append({QStringLiteral("idPerpustakaan"), *id});
        waitTask(SharedPreferencesManager::writePrefs(std::move(entries)));
    }
    IndexController& index() { return Registry::global().find<IndexController>(); }
    LibraryContext& library() { return Registry::global().find<LibraryContext>(); }

private Q_SLOTS:
    void init() {
        fake.reset();
        fake.signIn();
        Notifier::instance()->dismiss();
        Registry::global().clear();
        Registry::global().put(std::make_unique<LibraryContext>());
        Registry::global().lazyPut<IndexController>(true);
    }
    void cleanup() {
        Registry::global().clear();
        // Signs out: the requests of this case still under way then belong to an ended session,
        // and their late 401s (the next case resets the service) cannot sign the next one out.
        waitTask(clearAuthStorage());
    }

    // The visit report, the access chain and the default banners, in this order; then the ten
    // requests together, none awaited by onInit.
    void openingSequence() {
        remember(kCode, kLib);
        IndexController& ctx = index(); // its first run starts here
        QTRY_VERIFY(allListsLoaded(ctx));
        fake.service().clearLog();
        fake.service().faults().delayMs = 150;

        // The service logs a request when it comes and answers it 150 ms later. Sent together,
        // most of the ten are there by the time the first answer is back; one after the other,
        // only that one would be.
        int atFirstAnswer = -1;
        const auto answered = [&] {
            if (atFirstAnswer < 0)
                atFirstAnswer = int(log(fake.service()).size());
        };
        QObject watch; // ends the connections with this case
        for (RecordListModelBase* list :
             {ctx.bukuPin(), ctx.bukuSemua(), ctx.bukuPromo(), ctx.bukuBaruDibaca(),
              ctx.bukuTerpopuler(), ctx.bukuTerpopulerMingguan(), ctx.bukuTerbaru()}) {
            connect(list, &RecordListModelBase::loadedChanged, &watch, [list, &answered] {
                if (list->loaded())
                    answered();
            });
        }
        connect(&library(), &LibraryContext::perpustakaanChanged, &watch, [this, &answered] {
            if (library().hasPerpustakaan())
                answered();
        });
        connect(&library(), &LibraryContext::katalogChanged, &watch, answered);

        waitTask(ctx.onInit());
        // onInit returned with none of the lists answered.
        QVERIFY(!library().hasPerpustakaan());
        QVERIFY(!ctx.bukuBaruDibaca()->loaded());
        QCOMPARE(ctx.bannerIds(), (QStringList{"banner-default-1", "banner-default-2"}));

        // The visit report is not waited for, so it may land anywhere among the first four.
        QStringList first = log(fake.service()).mid(0, 4);
        QVERIFY(first.removeOne("POST /laporan-kunjungan/catat"));
        QCOMPARE(first, (QStringList{"GET /hak-akses/last-access",
                                     "POST /hak-akses/check-access-right/" + kLib,
                                     "GET /perpustakaan/default/banner"}));
        QTRY_VERIFY(allListsLoaded(ctx));
        const QStringList all = log(fake.service());
        QCOMPARE(all.size(), 14);
        // In this order: the home's rows need their lists before the short lists.
        QCOMPARE(all.mid(4), tenRequests(kLib, kCode));
        // Together, not one after the other (the connection pool serves six at a time).
        QVERIFY2(atFirstAnswer >= 4 + 5, qPrintable(QString::number(atFirstAnswer)));

        // The lists: visible items only for the catalogue pages, the short lists as sent.
        QVERIFY(!titles(ctx.bukuSemua()).contains("Catatan Tersembunyi"));
        QCOMPARE(titles(ctx.bukuPin()), (QStringList{"Laut Bercerita", "C++ untuk Pemula"}));
        QCOMPARE(titles(ctx.bukuPromo()), (QStringList{"Bumi dan Bintang", "Sejarah Nusantara"}));
        QCOMPARE(ctx.promoPage(), 2);
        for (const auto& kategori : *library().katalog())
            QVERIFY(!kategori.deletedAt);
        QCOMPARE(ctx.bannerIds(),
                 (QStringList{"banner-default-1", "banner-default-2", "banner-" + kLib + "-1"}));
        QCOMPARE(idPerpustakaanAktif(), std::optional<QString>(kLib));
    }

    // A refresh forgets the active library at once: screens asking for its id meanwhile get
    // none, and the library comes back with the refresh's own answer.
    void refreshForgetsTheLibrary() {
        remember(kCode, kLib);
        IndexController& ctx = index();
        QTRY_VERIFY(allListsLoaded(ctx));
        QCOMPARE(idPerpustakaanAktif(), std::optional<QString>(kLib));
        fake.service().clearLog();
        int libraryAnswers = 0;
        QObject watch; // ends the connection with this case
        connect(&library(), &LibraryContext::perpustakaanChanged, &watch, [&] {
            if (library().hasPerpustakaan())
                ++libraryAnswers;
        });

        auto refresh = ctx.onInit();
        QVERIFY(!idPerpustakaanAktif());
        QVERIFY(!library().hasPerpustakaan());
        waitTask(std::move(refresh));
        QTRY_COMPARE(idPerpustakaanAktif(), std::optional<QString>(kLib));
        QCOMPARE(libraryAnswers, 1);
        QCOMPARE(fake.service().count("GET", "/perpustakaan/" + kCode), 1);
    }

    // Default banners first and as received; the library's own only when new.
    void bannerOrder() {
        auto& libraries = fake.service().state<fake_library::FakeLibraryState>();
        libraries.defaultBanners =
            wire::Json::array({{{"id", "b-1"}}, {{"id", "b-2"}}, {{"id", "b-1"}}, {{"x", 1}}});
        for (auto& library : libraries.libraries) {
            if (library["id"] == fake_sample::kLibraryId)
                library["banner"] =
                    wire::Json::array({{{"id", "b-2"}}, {{"id", "b-3"}}, {{"originalName", "x"}}});
        }
        remember(kCode, kLib);
        IndexController& ctx = index();
        QTRY_VERIFY(library().hasPerpustakaan());
        QCOMPARE(ctx.bannerIds(), (QStringList{"b-1", "b-2", "b-1", "b-3"}));
    }

    void failureNotices_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // empty: an error body without "message"
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("library") << "/perpustakaan/" + kCode << 404 << "Tidak ada"
                                 << "Error 404"
                                 << "Tidak ada";
        QTest::newRow("default banners without message")
            << "/perpustakaan/default/banner" << 500 << ""
            << "Error 500"
            << "Terjadi Kesalahan";
        QTest::newRow("last access") << "/hak-akses/last-access" << 403 << "Ditolak"
                                     << "Error 403"
                                     << "Ditolak";
        QTest::newRow("pinned books") << "/buku-perpustakaan/by-id/" + kLib << 500 << "Rusak"
                                      << "Error 500"
                                      << "Rusak";
    }
    void failureNotices() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        fake.service().route("GET", path, [status, message](FakeRequest&) {
            if (message.isEmpty())
                return FakeResponse::json(status, {{"statusCode", status}});
            return FakeResponse::error(status, message);
        });
        remember(kCode, kLib);
        IndexController& ctx = index();
        Notifier* notifier = Notifier::instance();
        QTRY_VERIFY(notifier->isShown());
        QCOMPARE(notifier->title(), title);
        QCOMPARE(notifier->message(), shown);
        QVERIFY(&ctx);
    }

    // The silent ones: a failed check leads to the default access right; the four short lists
    // fail without a word.
    void silentFailures() {
        fake.service().route("POST", "/hak-akses/check-access-right/:id",
                             [](FakeRequest&) { return FakeResponse::error(403, "Tidak"); });
        fake.service().route("GET", "/buku-perpustakaan/terbaru/:id",
                             [](FakeRequest&) { return FakeResponse::error(500, "Tidak"); });
        remember(kCode, kLib);
        IndexController& ctx = index();
        QTRY_VERIFY(library().hasPerpustakaan() && ctx.bukuTerpopuler()->loaded());
        QTRY_COMPARE(fake.service().count("POST", "/hak-akses/set-default-access-right"), 1);
        QVERIFY(ctx.setDefaultAccessRightResult().has_value());
        quietPeriod(100); // the failed list stays unloaded, without a notice
        QVERIFY(!ctx.bukuTerbaru()->loaded());
        QVERIFY(!Notifier::instance()->isShown());
    }

    // Without a stored code the run stops after the access chain.
    void missingCode() {
        remember(std::nullopt, kLib);
        IndexController& ctx = index();
        QTRY_COMPARE(fake.service().count("POST", "/hak-akses/check-access-right/" + kLib), 1);
        quietPeriod(150); // the run has stopped: nothing more is asked
        QCOMPARE(fake.service().count("GET", "/perpustakaan/default/banner"), 0);
        QVERIFY(!library().hasPerpustakaan());
        QVERIFY(!ctx.bukuPin()->loaded());
    }

    // Without a stored id only the access and library requests of the ten go out.
    void missingId() {
        remember(kCode, std::nullopt);
        IndexController& ctx = index();
        QTRY_VERIFY(library().hasPerpustakaan());
        quietPeriod(100); // nothing past the access and library requests
        QStringList rest = log(fake.service()).mid(4);
        rest.sort();
        QCOMPARE(rest, (QStringList{"GET /hak-akses/all-access", "GET /perpustakaan/" + kCode}));
        QVERIFY(!ctx.bukuPin()->loaded());
    }

    // A second run for another library drops what the first run's late answers bring.
    void earlierRunIsDropped() {
        remember(kCode, kLib);
        fake.service().faults().delayMs = 300;
        IndexController& ctx = index();
        QTRY_VERIFY(fake.service().count("GET", "/buku-perpustakaan/terbaru/" + kLib) == 1);
        fake.service().faults().delayMs = 0;
        remember(kOtherCode, kOther);
        waitTask(ctx.onInit());
        QTRY_VERIFY(allListsLoaded(ctx));
        quietPeriod(500); // the first run's answers come back meanwhile and change nothing
        QCOMPARE(idPerpustakaanAktif(), std::optional<QString>(kOther));
        QCOMPARE(titles(ctx.bukuTerbaru()), QStringList{"Angin Selatan"});
        QCOMPARE(titles(ctx.bukuSemua()), QStringList{"Angin Selatan"});
        QVERIFY(!ctx.bannerIds().contains("banner-" + kLib + "-1"));
    }

    // Promotion pages: the next page only at the very end, the counter kept by an empty page.
    void promotionPaging() {
        remember(kCode, kLib);
        auto& catalogue = fake.service().state<fake_catalogue::CatalogueState>();
        catalogue.pageSize = 1;
        IndexController& ctx = index();
        QTRY_VERIFY(ctx.bukuPromo()->loaded());
        QCOMPARE(ctx.promoPage(), 2);
        QCOMPARE(ctx.bukuPromo()->count(), 1);
        const QString path = "/buku-perpustakaan/by-id/" + kLib;
        const int before = fake.service().count("GET", path);

        ctx.bukuPromo()->fetchMoreAtEnd(99, 100);
        QCOMPARE(fake.service().count("GET", path), before);
        ctx.bukuPromo()->fetchMoreAtEnd(100, 100);
        QVERIFY(ctx.isLoadingMore());
        QTRY_VERIFY(!ctx.isLoadingMore());
        QCOMPARE(ctx.promoPage(), 3);
        QCOMPARE(titles(ctx.bukuPromo()), (QStringList{"Bumi dan Bintang", "Sejarah Nusantara"}));
        const FakeRequest asked = fake.service().requests("GET", path).last();
        QCOMPARE(asked.queryValue("page"), QStringLiteral("2"));
        QCOMPARE(asked.queryValue("buku[promo][noteql]"), QStringLiteral("null"));

        ctx.bukuPromo()->fetchMoreAtEnd(200, 200);
        QTRY_VERIFY(!ctx.isLoadingMore());
        QTRY_COMPARE(fake.service().count("GET", path), before + 2);
        QCOMPARE(ctx.promoPage(), 3); // page 3 was empty
    }
};

QTEST_MAIN(TstIndexController)
#include "tst_index_controller.moc"
