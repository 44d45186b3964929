// A returning member whose library's categories fail to load: the home tab still comes, and the
// service's message shows in the failure notice under "Error 500".

#include "journey_account.h"
#include "journey_app.h"

#include "fake_sample_data.h"

#include <QTest>

class TstJourneyHomeFailure : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failingListShowsNotice() {
        JourneyApp app;
        app.service().route(
            "GET", QStringLiteral("/katalog-buku-perpustakaan/:id"),
            [](FakeRequest&) { return FakeResponse::error(500, "Katalog sedang diperbarui"); });
        journey::storeSignIn(
            app,
            {{QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)},
             {QStringLiteral("idPerpustakaan"), QString::fromLatin1(fake_sample::kLibraryId)}});
        QVERIFY(app.startOnHome(QSize(400, 760)));
        QTRY_VERIFY(app.shows(QStringLiteral("Katalog sedang diperbarui")));
        QVERIFY(app.shows(QStringLiteral("Error 500")));
        // The compact shell: its bottom bar, the home tab shown.
        QVERIFY(app.item(QStringLiteral("bottomBar")));
        QTRY_VERIFY(app.shows(QStringLiteral("Sepuluh Buku Teratas")));

        // The search tab's explore view says the categories are not there.
        QVERIFY(app.click(QStringLiteral("tabButton-1")));
        QTRY_VERIFY(app.shows(QStringLiteral("Kategori belum tersedia")));
    }
};

QTEST_MAIN(TstJourneyHomeFailure)
#include "tst_journey_home_failure.moc"
