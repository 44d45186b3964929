// Money and balance texts, the voucher sheet's library entry and link check, and the QR image.

#include "presentation/token/controller/token_controller.h"
#include "shared/widget/qr_image.h"
#include "utils/money_text.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace velmora;

class TstTokenRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rupiah_data() {
        QTest::addColumn<std::optional<qint64>>("amount");
        QTest::addColumn<QString>("text");
        // An absent amount reads the same as zero here, unlike the token balance below, which
        // stays absent.
        QTest::newRow("absent") << std::optional<qint64>() << "Rp 0";
        QTest::newRow("0") << std::optional<qint64>(0) << "Rp 0";
        QTest::newRow("999") << std::optional<qint64>(999) << "Rp 999";
        QTest::newRow("1500") << std::optional<qint64>(1500) << "Rp 1.500";
        QTest::newRow("15000") << std::optional<qint64>(15000) << "Rp 15.000";
        QTest::newRow("1000000") << std::optional<qint64>(1000000) << "Rp 1.000.000";
        // The largest 64-bit value has to come out digit for digit. A detour through double would
        // already change its last digits.
        QTest::newRow("largest") << std::optional<qint64>(std::numeric_limits<qint64>::max())
                                 << "Rp 9.223.372.036.854.775.807";
    }
    void rupiah() {
        QFETCH(std::optional<qint64>, amount);
        QFETCH(QString, text);
        QCOMPARE(formatRupiah(amount), text);
    }

    void balance_data() {
        QTest::addColumn<std::optional<QString>>("token");
        QTest::addColumn<std::optional<QString>>("shown");
        QTest::newRow("decimal") << std::optional(QStringLiteral("250.00"))
                                 << std::optional(QStringLiteral("250"));
        QTest::newRow("whole") << std::optional(QStringLiteral("7"))
                               << std::optional(QStringLiteral("7"));
        // The fraction is cut off: rounding would show 2000, more than the member has.
        QTest::newRow("no rounding")
            << std::optional(QStringLiteral("1999.99")) << std::optional(QStringLiteral("1999"));
        // No balance gives no text at all, so the caller can tell it from a balance of "0".
        QTest::newRow("absent") << std::optional<QString>() << std::optional<QString>();
    }
    void balance() {
        QFETCH(std::optional<QString>, token);
        QFETCH(std::optional<QString>, shown);
        QCOMPARE(tokenBalanceText(token), shown);
    }

    void tokenCount_data() {
        QTest::addColumn<std::optional<double>>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << std::optional(150.0) << "150";
        QTest::newRow("half") << std::optional(12.5) << "12.5";
        QTest::newRow("tenth") << std::optional(0.1) << "0.1";
        // 0.1 + 0.2 is not exactly 0.3 in binary. The text has the digits needed to read back the
        // same double, not a tidied value.
        QTest::newRow("sum of tenths") << std::optional(0.1 + 0.2) << "0.30000000000000004";
        // Large counts are written out in full, where a general number format would switch to
        // 1e+21.
        QTest::newRow("large, no exponent") << std::optional(1e21) << "1000000000000000000000";
        QTest::newRow("absent") << std::optional<double>() << "0";
        // NaN falls back to "0", the same text as an absent count.
        QTest::newRow("not a number") << std::optional(std::nan("")) << "0";
    }
    void tokenCount() {
        QFETCH(std::optional<double>, count);
        QFETCH(QString, text);
        QCOMPARE(formatTokenCount(count), text);
    }

    void onlyWebLinksOpen_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://velmora.test/voucher" << true;
        QTest::newRow("http") << "http://toko.test/a?b=c" << true;
        // The scheme is compared without regard to case.
        QTest::newRow("upper-case scheme") << "HTTPS://velmora.test" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // Only http and https are let through. Any other scheme is refused, whether or not the
        // system has a handler for it.
        QTest::newRow("custom scheme") << "smb://server/share" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // A web scheme is not enough by itself; the link must also name a host.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebLinksOpen() {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        QCOMPARE(TokenController::bolehDibuka(link), opens);
    }

    void libraryEntry() {
        // The number holds a plus sign and a blank on purpose. A bare plus in a query is often
        // read as a blank, so it has to become %2B.
        const SumberVoucher entry =
            TokenController::entriPerpustakaan(QStringLiteral("Perpustakaan Pusat"),
                                               QStringLiteral("+62 811"), QStringLiteral("logo-1"));
        QCOMPARE(entry.judul, std::optional(QStringLiteral("Perpustakaan Pusat")));
        // The number is query-encoded and no text is added.
        QVERIFY(entry.link->endsWith(QStringLiteral("?phone=%2B62%20811")));
        QVERIFY(!entry.link->contains(QStringLiteral("text=")));
        QVERIFY(entry.ikonUrl->endsWith(QStringLiteral("/asset/public/logo-1")));

        // With nothing given, the title falls back to "-", while link and picture stay absent
        // instead of being built from empty parts.
        const SumberVoucher bare = TokenController::entriPerpustakaan({}, {}, {});
        QCOMPARE(bare.judul, std::optional(QStringLiteral("-")));
        QVERIFY(!bare.link);
        QVERIFY(!bare.ikonUrl);
    }

    void qrIsCrispOnWhite_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("top-up code") << 200 << "00020101021226VELMORA-topup-1";
        // Too small for the quiet zone at one pixel a module: the square grows to hold it.
        QTest::newRow("tiny square") << 20 << "00020101021226VELMORA-topup-1";
    }
    void qrIsCrispOnWhite() {
        QFETCH(int, size);
        QFETCH(QString, text);
        // The third argument is the padding asked for: 10 pixels at size 200, 1 pixel at size 20.
        const QImage image = qr::render(text, size, size / 20);
        // The width may exceed the size asked for, because a code that does not fit makes the
        // square grow. It stays square either way.
        QVERIFY(image.width() >= size);
        QCOMPARE(image.width(), image.height());
        // Every pixel is opaque white or black, and the symbol stands off each edge by at least
        // four modules (a version-2 symbol is 25 modules wide).
        int black = 0;
        int firstDark = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY(p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0));
                black += p == qRgb(0, 0, 0);
                // On the diagonal the first dark pixel is the outer corner of the top-left finder
                // pattern, so this one coordinate gives both the left and the top margin.
                if (x == y && firstDark < 0 && p == qRgb(0, 0, 0))
                    firstDark = x;
            }
        QVERIFY(black > 0);
        // 25 modules plus four blank ones on each side make 33. An image 200 pixels wide gives 200
        // / 33 = 6 pixels a module, so the margin must be at least 24.
        const int cell = image.width() / (25 + 8);
        QVERIFY(firstDark >= 4 * std::max(1, cell));
        // The padding asked for is a lower limit as well: whichever of the two margins is larger
        // has to be kept.
        QVERIFY(firstDark >= size / 20);
    }

    void qrTooLongOrEmptyIsRefused() {
        // The largest QR symbol holds 2953 bytes at its lowest error correction, so 2900 letters
        // fit and 3000 do not.
        QVERIFY(qr::canEncode(QString(2900, u'a')));
        QVERIFY(!qr::canEncode(QString(3000, u'a')));
        // Text that cannot be encoded gives a null image, which callers can test for, and not a
        // blank white square.
        QVERIFY(qr::render(QString(3000, u'a')).isNull());
        QVERIFY(!qr::canEncode(QString()));
        // The image address round-trips any text through the provider.
        qr::ImageProvider provider;
        QSize size;
        // The slash, question mark, blank, hash and accented letter would each break or cut an
        // address if they were not encoded.
        const QString text = QStringLiteral("a/b?c d#é");
        // The prefix is removed because a provider is handed only the part after its own name.
        const QString id = qr::imageSource(text).mid(QStringLiteral("image://qr/").size());
        const QImage image = provider.requestImage(id, &size, QSize(200, 200));
        QCOMPARE(size, QSize(200, 200));
        // The plain call uses its default size and padding, so a request for 200 by 200 has to
        // give the same picture as those defaults.
        QCOMPARE(image, qr::render(text));
    }
};

QTEST_MAIN(TstTokenRules)
#include "tst_token_rules.moc"
