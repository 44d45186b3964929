/*
 * Covers small helpers: text hashes, Indonesian dates and durations, chat links, opening web
 * addresses and loading images ahead of use. Most tests are tables of inputs and exact results.
 * The dates depend on the time zone that initTestCase sets before any table is filled, and the
 * chat links on an identity function kept for the whole process, which the test that sets it also
 * takes away again.
 */
#include "routes/registry.h"
#include "utils/app_info.h"
#include "utils/date_text.h"
#include "utils/hash_string.h"
#include "utils/image_utils.h"
#include "utils/launch_url.h"
#include "utils/pesan_bantuan.h"
#include "utils/skala_durasi.h"

#include "wait_task.h"

#include <QDesktopServices>
#include <QTest>
#include <QTimeZone>

using namespace velmora;

// Receives the addresses handed to the desktop instead of a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // Has to remain a slot with this name and a single QUrl: setUrlHandler is given only the text
    // "open" and finds the method by it at run time.
    void open(const QUrl& url) { opened.append(url); }
};

class TstUtils : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // East of UTC, where a UTC instant's calendar date differs from the local one before 07:00.
        qputenv("TZ", "WIB-7"); // UTC+7 without needing the time zone database
        // Makes the C library read TZ again; a zone it had already taken up would otherwise stay
        // in force.
        tzset();
    }

    void cleanup() { Registry::global().clear(); }

    void hashStringIsLowerHexSha256OfUtf8_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty")
            << ""
            << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
        QTest::newRow("ascii")
            << "Password1"
            << "19513fdc9da4fb72a4a05eb66917548d3c90ff94d5419e1f2363eea89dfee1dd";
        // This letter is two bytes in UTF-8 and one in Latin-1, so hashing the text in another
        // encoding would give a different digest.
        QTest::newRow("non-ascii")
            << "é"
            << "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c";
    }

    void hashStringIsLowerHexSha256OfUtf8() {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(hashString(text), digest);
    }

    void formatTanggalShowsTheLocalDate_data() {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("text");
        QTest::newRow("local") << QDateTime(QDate(2024, 3, 5), QTime(10, 0)) << "5 Maret 2024";
        // 20:00 UTC plus seven hours is 03:00 on the next day, which here also changes the month
        // and the year.
        QTest::newRow("utc evening is the next local day")
            << QDateTime(QDate(2024, 12, 31), QTime(20, 0), Qt::UTC) << "1 Januari 2025";
        // 01:00 at five hours behind UTC is 06:00 UTC and 13:00 local time, so the date stays the
        // 17th.
        QTest::newRow("offset") << QDateTime(QDate(2024, 8, 17), QTime(1, 0), QTimeZone(-5 * 3600))
                                << "17 Agustus 2024";
    }

    void formatTanggalShowsTheLocalDate() {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, text);
        QCOMPARE(formatTanggal(dateTime), text);
    }

    void isTodayComparesTheLocalDate_data() {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<bool>("today");
        const QDate day(2024, 6, 10);
        QTest::newRow("local morning") << QDateTime(day, QTime(0, 30)) << true;
        QTest::newRow("local yesterday") << QDateTime(day.addDays(-1), QTime(23, 59)) << false;
        // 23:00 UTC on the 9th is 06:00 on the 10th in Jakarta.
        QTest::newRow("utc of the previous calendar day")
            << QDateTime(day.addDays(-1), QTime(23, 0), Qt::UTC) << true;
        // 20:00 UTC on the 10th is 03:00 on the 11th in Jakarta.
        QTest::newRow("utc of the same calendar day")
            << QDateTime(day, QTime(20, 0), Qt::UTC) << false;
        // A date that is not valid is never today.
        QTest::newRow("invalid") << QDateTime() << false;
    }

    void isTodayComparesTheLocalDate() {
        QFETCH(QDateTime, dateTime);
        QFETCH(bool, today);
        // The day to compare with is passed in, so the result does not depend on when the test
        // runs.
        QCOMPARE(isToday(dateTime, QDate(2024, 6, 10)), today);
    }

    void chartAxis_data() {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("bound");
        QTest::addColumn<QString>("label");
        // The bound is the top of the chart's axis. It is never below the value, and a value that
        // lies on a bound keeps it: 30 stays at 30, while 30.5 goes up to 60. Zero and negative
        // values still get an axis of 30.
        QTest::newRow("negative") << -5.0 << 30.0 << "-5m";
        QTest::newRow("zero") << 0.0 << 30.0 << "0m";
        // Rounding -0.4 gives a negative zero, which must not appear as "-0m".
        QTest::newRow("just below zero rounds to 0") << -0.4 << 30.0 << "0m";
        QTest::newRow("30") << 30.0 << 30.0 << "30m";
        QTest::newRow("30.5") << 30.5 << 60.0 << "31m";
        QTest::newRow("45") << 45.0 << 60.0 << "45m";
        QTest::newRow("59.4") << 59.4 << 60.0 << "59m";
        // The unrounded value decides between minutes and hours: 59.5 is below 60, so it is
        // rounded within minutes to "60m", while exactly 60 becomes "1j".
        QTest::newRow("59.5") << 59.5 << 60.0 << "60m";
        QTest::newRow("60") << 60.0 << 60.0 << "1j";
        // Hours have at most one decimal, written with a comma, and a zero decimal is left out: 61
        // / 60 = 1.02 gives "1j", while 200 / 60 = 3.33 gives "3,3j".
        QTest::newRow("61") << 61.0 << 90.0 << "1j";
        QTest::newRow("90") << 90.0 << 90.0 << "1,5j";
        QTest::newRow("150") << 150.0 << 180.0 << "2,5j";
        QTest::newRow("180") << 180.0 << 180.0 << "3j";
        QTest::newRow("181") << 181.0 << 360.0 << "3j";
        QTest::newRow("200") << 200.0 << 360.0 << "3,3j";
    }

    void chartAxis() {
        QFETCH(double, minutes);
        QFETCH(double, bound);
        QFETCH(QString, label);
        QCOMPARE(SkalaDurasi::batasAtas(minutes), bound);
        QCOMPARE(SkalaDurasi::label(minutes), label);
    }

    void helpLinksUsePlaceholdersUntilLoaded() {
        const QString link = PesanBantuan::tautanTanyaKoleksi();
        QVERIFY(
            link.startsWith(AppInfo::chatUrl() + "?phone=" + AppInfo::supportPhone() + "&text="));
        // Skips the six characters of "&text=", leaving only the encoded message.
        const QString text = link.mid(link.indexOf("&text=") + 6);
        QCOMPARE(text,
                 QStringLiteral(
                     "Halo!%20Saya%20NAMA%20ANDA%20dari%20NAMA%20PERGURUAN%20TINGGI.%20"
                     "Saya%20ingin%20menanyakan%20koleksi%20buku%20atau%20layanan%20literatur."
                     "%20(Tuliskan%20pertanyaanmu%20di%20sini)"));

        // Known parts replace their placeholder; a part still unknown keeps its own.
        PesanBantuan::useIdentitas([] { return PesanBantuan::Identitas{"Budi", {}}; });
        QVERIFY(PesanBantuan::tautanLaporMasalah().contains(
            "Halo!%20Saya%20Budi%20dari%20NAMA%20PERGURUAN%20TINGGI."));
        PesanBantuan::useIdentitas([] { return PesanBantuan::Identitas{"Budi", "Kampus A"}; });
        QCOMPARE(PesanBantuan::pembuka(), QStringLiteral("Halo! Saya Budi dari Kampus A."));
        // An empty function brings the placeholders back and keeps this test's names out of the
        // tests that follow.
        PesanBantuan::useIdentitas({});
        QCOMPARE(PesanBantuan::pembuka(),
                 QStringLiteral("Halo! Saya NAMA ANDA dari NAMA PERGURUAN TINGGI."));
    }

    void interestLink_data() {
        QTest::addColumn<QString>("prodi");
        QTest::addColumn<QString>("middle");
        // The programme is trimmed and put in brackets after the campus. With only spaces the
        // brackets are left out too, so the full stop follows the campus directly.
        QTest::newRow("programme") << " TI "
                                   << "Halo!%20Saya%20Budi%20dari%20Kampus%20A%20(TI).%20Kampus";
        QTest::newRow("spaces only") << "   "
                                     << "Halo!%20Saya%20Budi%20dari%20Kampus%20A.%20Kampus";
    }

    void interestLink() {
        QFETCH(QString, prodi);
        QFETCH(QString, middle);
        const QString link = PesanBantuan::tautanPeminat("Kampus A", "Budi", prodi);
        // Including "&text=" in the search ties the expected words to the start of the message.
        QVERIFY2(link.contains("&text=" + middle), qPrintable(link));
        QVERIFY(link.endsWith("menggunakannya%3F"));
    }

    void encodingKeepsOnlyTheUnreservedCharacters() {
        // The marks up to the closing bracket stay as they are. A space becomes %20 and not a plus
        // sign, a real plus becomes %2B, and é is written as its two UTF-8 bytes, %C3%A9.
        const QString link =
            PesanBantuan::tautanPesan("a-_.!~*'() +&=/?é", "https://chat.example/", "62");
        QCOMPARE(link,
                 QStringLiteral(
                     "https://chat.example/?phone=62&text=a-_.!~*'()%20%2B%26%3D%2F%3F%C3%A9"));
    }

    // Only web pages open; every other address answers false before anything is asked of the
    // desktop. The handler stands in for the browser and for the other schemes' programs.
    void onlyWebAddressesAreOpened_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://velmora.example/unduh" << true;
        QTest::newRow("http") << "http://velmora.example/?a=1&b=%20" << true;
        // QUrl turns the scheme into lower case while parsing, so capitals make no difference.
        QTest::newRow("scheme in capitals") << "HTTPS://velmora.example/" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no scheme") << "wa.me/62811" << false;
        QTest::newRow("bad characters") << "https://exa mple.com/%zz" << false;
        // The scheme alone is not enough: with a single slash this is a path without a host, and
        // it is refused.
        QTest::newRow("http without host") << "http:/etc/passwd" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("mailto") << "mailto:admin@velmora.example" << false;
        QTest::newRow("other program") << "ssh://velmora.example" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    }

    void onlyWebAddressesAreOpened() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        UrlCatcher catcher;
        const QStringList schemes{"http", "https", "file", "javascript", "mailto", "ssh", "data"};
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        const bool result = waitTask(launchUrl(address));
        // The handlers are removed before the checks, because a failing QCOMPARE leaves the
        // function at once and would keep them pointing at a catcher that no longer exists.
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(result, opened);
        // A refused address must reach no handler at all, so the count is checked as well as the
        // answer. It also makes at(0) below valid.
        QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(catcher.opened.at(0).host(), QStringLiteral("velmora.example"));
    }

    void warmUpLoadsTheEightImagesLater() {
        QCOMPARE(ImageUtils::warmUpList().size(), 8);
        ImageUtils::prechacheImages();
        // No event loop has run since the call, so an image already in the cache would mean that
        // the loading held up the caller.
        QVERIFY(ImageUtils::cachedSvg("assets/icons/coin.svg")
                    .isEmpty()); // nothing done before returning
        // Once this image is there, all the listed ones are checked without further waiting, so
        // the test relies on none of them being loaded after it.
        QTRY_VERIFY(!ImageUtils::cachedSvg("assets/illustrations/empty.svg").isEmpty());
        for (const QString& path : ImageUtils::warmUpList())
            QVERIFY2(!ImageUtils::cachedSvg(path).isEmpty(), qPrintable(path));
    }
};

// Creates a QGuiApplication or a larger one, which QDesktopServices needs because it belongs to Qt
// GUI.
QTEST_MAIN(TstUtils)
#include "tst_utils.moc"
