// The university search: a failed load with "Coba Lagi", filtering while typing (no requests),
// and the chosen library's code handed back to the library page, which opens its sign-in page.

#include "journey_app.h"
#include "journey_routes.h"

#include "presentation/auth_cari_kode/controller/auth_cari_kode_controller.h"
#include "presentation/auth_cari_kode/controller/saring_perguruan_tinggi.h"
#include "presentation/auth_library/controller/auth_library_controller.h"
#include "routes/registry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

// One slot walks the whole path in order, and later steps rest on earlier ones: the request log is
// never cleared, so the list compared after the tap also holds the startup validation and both
// list loads. The steps act on the screens through object names, while the controllers found in
// the Registry give the state behind them, such as the filtered list and the code handed back.
class TstJourneySearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchHandsItsCodeBack() {
        // Logos are cached on disk: this run's downloads are counted in a cache of its own.
        QTemporaryDir home;
        // Set before JourneyApp is built, so that the app starts with the temporary cache. A logo
        // left by an earlier run would make the final download count 0 instead of 1.
        qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installLibraryLookup(app.service());
        journey::installPublicAssets(app.service());
        int loads = 0;
        // The handler counts its calls through the captured reference, so the same route can first
        // fail and then answer.
        app.service().route(
            "GET", QStringLiteral("/perpustakaan/publik"),
            [&loads](FakeRequest&) {
                // The post-increment lets only the first request fail: it sees 0 and gets the 500,
                // the retry sees 1 and gets the list.
                if (loads++ == 0)
                    return FakeResponse::error(500, "x");
                // The three entries cover the fallbacks of a row. The second has a university name
                // of spaces only, so its own name "Perpus Dua" is shown; the third has only an id,
                // so both its name and its code become "-".
                return FakeResponse::result({{"listPerpustakaan",
                                              {journey::libraryL(),
                                               {{"id", "lib-2"},
                                                {"kode", "CD34"},
                                                {"nama", "Perpus Dua"},
                                                {"namaPerguruanTinggi", "  "}},
                                               {{"id", "lib-3"}}}}});
            },
            FakeAccess::Open);
        QVERIFY(app.start());
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});

        QVERIFY(app.click(QStringLiteral("cariKode")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-cari-kode"));
        // This reference is used only while the search page is open; the checks after the tap ask
        // the library controller instead.
        auto& search = Registry::global().find<AuthCariKodeController>();
        QTRY_VERIFY(app.shows(QStringLiteral("Daftar perguruan tinggi gagal dimuat.")));
        QVERIFY(app.item(QStringLiteral("cobaLagi")));

        QVERIFY(app.click(QStringLiteral("cobaLagi")));
        // Only the first row needs waiting for: the others come from the same answer, so they are
        // checked at once.
        QTRY_VERIFY(app.shows(QStringLiteral("Universitas Contoh")));
        QVERIFY(app.shows(QStringLiteral("Kode: AB12")));
        QVERIFY(app.shows(QStringLiteral("Perpus Dua")));
        QVERIFY(app.shows(QStringLiteral("Kode: CD34")));
        QVERIFY(app.shows(QStringLiteral("-")));
        QVERIFY(app.shows(QStringLiteral("Kode: -")));

        // Typing filters the list locally.
        struct Query {
            QString text;
            QStringList names;
        };
        // "  UNIV " matches whatever the case and the outer spaces, "cd3" matches the code CD34
        // rather than a name, and "-" finds the entry that has no name. "zzz" has to stay last,
        // because the message checked after the loop needs an empty list.
        const QList<Query> queries{
            {"  UNIV ", {"Universitas Contoh"}},
            {"cd3", {"Perpus Dua"}},
            {"-", {"-"}},
            {"zzz", {}},
        };
        const int requestsBefore = app.apiRequests().size();
        for (const Query& query : queries) {
            QVERIFY(app.type(QStringLiteral("searchField"), query.text));
            // The controller keeps the text as typed, outer spaces included; the filter ignores
            // them without changing the query.
            QCOMPARE(search.query(), query.text);
            QStringList names;
            for (const auto& library : search.hasil())
                names.append(namaPerguruanTinggi(library));
            QCOMPARE(names, query.names);
        }
        QVERIFY(app.shows(QStringLiteral(
            "Perguruan tinggi tidak ditemukan. Bila kampus Anda belum bekerja sama dengan Velmora, "
            "tekan \"Kampus Saya Belum Terdaftar\".")));
        QCOMPARE(app.apiRequests().size(), requestsBefore);

        // Tapping a library closes the search; its code is filled in and submitted.
        QVERIFY(app.type(QStringLiteral("searchField"), QString()));
        // After "zzz" no row is left to tap, so the field is emptied first. Row 0 is then the
        // first entry of the full list, the one with code AB12.
        QTRY_VERIFY(app.item(QStringLiteral("baris-0")));
        QVERIFY(app.click(QStringLiteral("baris-0")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));
        // The whole stack is compared, because the route alone would not tell whether the search
        // page was closed or still lay under the sign-in page.
        QCOMPARE(app.stack(),
                 (QStringList{QStringLiteral("/auth-library"), QStringLiteral("/auth-user")}));
        QCOMPARE(Registry::global().find<AuthLibraryController>().kode(), QStringLiteral("AB12"));
        // In order: the startup check, the failed load, its retry, and the lookup sent when the
        // code was submitted. An extra load or a second submit would break this exact list.
        QCOMPARE(app.apiRequests(),
                 (QStringList{"POST /auth/validate", "GET /perpustakaan/publik",
                              "GET /perpustakaan/publik", "GET /perpustakaan/AB12"}));

        // The library's logo: shown round on its sign-in page, downloaded once for the list row
        // and both visits of that page.
        QTRY_VERIFY(app.find(QStringLiteral("logoPerpustakaan")));
        QTRY_VERIFY(app.find(QStringLiteral("logoPerpustakaan"))->property("loaded").toBool());
        // Starts the second visit to the sign-in page, this time with the code typed by hand, so
        // the logo is needed again.
        QVERIFY(app.click(QStringLiteral("gantiPerguruanTinggi")));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        QTRY_VERIFY(app.item(QStringLiteral("kodeField")));
        QVERIFY(app.type(QStringLiteral("kodeField"), QStringLiteral("AB12")));
        QVERIFY(app.pressEnter(QStringLiteral("kodeField")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));
        QTRY_VERIFY(app.find(QStringLiteral("logoPerpustakaan"))->property("loaded").toBool());
        // Counted only once the logo is loaded on the second visit; a repeated download would be
        // in the log by then.
        QCOMPARE(app.service().requests("GET", QStringLiteral("/asset/public/logo-1")).size(), 1);
    }
};

QTEST_MAIN(TstJourneySearch)
#include "tst_journey_search.moc"
