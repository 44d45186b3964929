// The help side of the account: the help centre with its one-open FAQ and chat links, about the
// app, and about the library with its rules document (fetched without the bearer).

#include "journey_account.h"

#include "presentation/about_library/controller/about_library_controller.h"
#include "routes/registry.h"
#include "utils/app_info.h"
#include "utils/detached_task.h"

#include <QRegularExpression>

using namespace velmora;

namespace {

bool isOpen(JourneyApp& app, const QString& card) {
    QQuickItem* item = app.item(card);
    return item && item->property("open").toBool();
}

// Whether `b` follows `a` on the same line of text (their bottoms level, `b` to the right).
bool followsOnLine(JourneyApp& app, const QString& a, const QString& b) {
    QQuickItem* first = app.item(a);
    QQuickItem* second = app.item(b);
    if (!first || !second)
        return false;
    const QRectF one = first->mapRectToScene(first->boundingRect());
    const QRectF two = second->mapRectToScene(second->boundingRect());
    return qAbs(one.bottom() - two.bottom()) < 2 && two.left() >= one.right() - 1;
}

} // namespace

class TstJourneyAccountHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpCentreAndAboutPages() {
        // The rules document's page opens while its bytes are on the way.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("TataTertibPdfPage")));
        JourneyApp app;
        QVERIFY(journey::startSignedIn(app));
        startDetached(Navigator::global().toNamed(QStringLiteral("/profile")));
        QTRY_VERIFY(app.item(QStringLiteral("setting_bantuan")));
        UrlRecorder browser(QStringLiteral("https"));

        // The help centre: one card open at a time.
        QVERIFY(app.click(QStringLiteral("setting_bantuan")));
        QTRY_COMPARE(app.route(), QStringLiteral("/faq"));
        QTRY_VERIFY(app.item(QStringLiteral("faq_2")));
        QVERIFY(!isOpen(app, "faq_0") && !isOpen(app, "faq_1"));
        QVERIFY(!app.shows(QStringLiteral("Buka halaman buku, pilih PINJAM, lalu tekan Kirim.")));
        QVERIFY(app.click(QStringLiteral("faq_0")));
        QTRY_VERIFY(
            app.shows(QStringLiteral("Buka halaman buku, pilih PINJAM, lalu tekan Kirim.")));
        QVERIFY(app.click(QStringLiteral("faq_1")));
        QTRY_VERIFY(isOpen(app, "faq_1"));
        QVERIFY(!isOpen(app, "faq_0"));
        QVERIFY(app.click(QStringLiteral("faq_1")));
        QTRY_VERIFY(!isOpen(app, "faq_1"));
        // Each "di sini" ends its sentence, on its last line.
        QVERIFY(followsOnLine(app, "laporMasalahKalimat", "laporMasalah"));
        QVERIFY(followsOnLine(app, "tanyaKoleksiKalimat", "tanyaKoleksi"));
        QVERIFY(app.click(QStringLiteral("laporMasalah")));
        QTRY_COMPARE(browser.opened.size(), 1);
        QVERIFY(browser.opened.last().query().contains(QStringLiteral("text=")));
        Navigator::global().back();

        // About the app: the update date as the gate heard it, the version and the links.
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        QVERIFY(app.click(QStringLiteral("setting_tentangAplikasi")));
        QTRY_COMPARE(app.route(), QStringLiteral("/about-app"));
        QVERIFY(app.shows(QStringLiteral("2024-05-01")));
        QVERIFY(app.shows(QStringLiteral("v1.0.0")));
        // The links' sentence runs on one line in a wide window.
        QVERIFY(followsOnLine(app, "kebijakanPrivasi", "syaratKetentuan"));
        QVERIFY(app.click(QStringLiteral("kebijakanPrivasi")));
        QTRY_COMPARE(browser.opened.size(), 2);
        QCOMPARE(browser.opened.last().toString(),
                 AppInfo::webUrl() + QStringLiteral("/kebijakan-privasi"));
        Navigator::global().back();

        // About the library while its answer is on the way and after it failed: no footer
        // under an empty page.
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        const QString libraryPath = QStringLiteral("/perpustakaan/") + fake_sample::kLibraryCode;
        app.service().faults().pathFilter = libraryPath;
        app.service().faults().dropNext = 10;
        QVERIFY(app.click(QStringLiteral("setting_tentangPengelola")));
        QTRY_COMPARE(app.route(), QStringLiteral("/about-library"));
        QVERIFY(!app.item(QStringLiteral("aboutLibraryFooter")));
        QTRY_VERIFY(app.shows(QStringLiteral("Terjadi kesalahan koneksi")));
        QVERIFY(!app.item(QStringLiteral("aboutLibraryFooter")));
        QVERIFY(!app.shows(QStringLiteral("Versi Aplikasi")));
        Navigator::global().back();
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        app.service().faults() = FakeFaults{};

        // About the library, loaded by the stored code; its rules document without the bearer.
        // The shell has looked the library up already; the page asks once more for itself.
        const int libraryLookups = app.service().count("GET", libraryPath);
        QVERIFY(app.click(QStringLiteral("setting_tentangPengelola")));
        QTRY_COMPARE(app.route(), QStringLiteral("/about-library"));
        QTRY_VERIFY(app.shows(QStringLiteral("Universitas Velmora")));
        QVERIFY(app.shows(QStringLiteral("Jl. Pendidikan No. 1")));
        QVERIFY(app.shows(QStringLiteral("Berdiri 1985")));
        QVERIFY(app.item(QStringLiteral("aboutLibraryFooter")));
        QCOMPARE(app.service().count("GET", libraryPath), libraryLookups + 1);
        auto& about = Registry::global().find<AboutLibraryController>();
        QVERIFY(app.click(QStringLiteral("lihatTataTertib")));
        QTRY_VERIFY(about.dokumen().startsWith("%PDF"));
        QVERIFY(!about.dokumenGagal());
        const QString pdfPath = QStringLiteral("/asset/public/") + about.tataTertibId();
        QCOMPARE(app.service().count("GET", pdfPath), 1);
        QVERIFY(!app.service().requests("GET", pdfPath).first().hasHeader("authorization"));
        // The document shows in the page view, its first page drawn.
        QQuickItem* view = nullptr;
        QTRY_VERIFY((view = app.item(QStringLiteral("tataTertibView"))));
        QTRY_VERIFY(view->property("currentPageDrawn").toBool());
    }
};

QTEST_MAIN(TstJourneyAccountHelp)
#include "tst_journey_account_help.moc"
