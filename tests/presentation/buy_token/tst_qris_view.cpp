// The payment QR as the top-up screen draws it, in both themes: a scanner needs dark modules on
// a light ground with a quiet zone of four modules, and the modules it reads back must be the
// symbol's own. The code and its heading stand in the middle of the page's column.

#include "gallery_fixture.h"

#include "shared/widget/qr_image.h"

#include <qrencode.h>

#include <QTest>

using namespace velmora;

// Loads the QR stage in a window, grabs the drawn frame and compares its pixels with libqrencode's
// own encoding of the same payload. The steps build on each other: the box around the dark pixels
// gives the symbol, its width divided by the module count gives the cell size, and the cell size
// gives both the quiet zone and the points where modules are read.
class TstQrisView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scansDarkOnLight_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void scansDarkOnLight() {
        QFETCH(bool, dark);
        // Used twice, for the image source and for the reference code below; the two must stay the
        // same text or the modules differ.
        const QByteArray payload = "00020101021226670016ID.CO.VELMORA.WWW0118936009153000000015"
                                   "0303UMI51440014ID.CO.QRIS.WWW0215ID10200000000010303UMI"
                                   "5204549953033605405500005802ID5907VELMORA6007JAKARTA6304ABCD";
        QmlFixture fixture;
        // Registered before the load, since the stage's image asks for its source through this
        // provider. The engine takes ownership of it.
        fixture.engine().addImageProvider(QStringLiteral("qr"), new qr::ImageProvider);
        QQuickItem* root = fixture.load(
            QStringLiteral("QrisStage.qml"), QSize(420, 600),
            {{QStringLiteral("dark"), dark},
             {QStringLiteral("qrSource"), qr::imageSource(QString::fromLatin1(payload))}});
        QVERIFY2(root, qPrintable(fixture.warnings().join(u'\n')));
        auto* image = root->findChild<QQuickItem*>(QStringLiteral("qrImage"));
        QVERIFY(image);
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        // A ready image is not yet a drawn one; the grab below needs a frame that contains it.
        QVERIFY(fixture.waitForFrame());
        fixture.maybeSave(QStringLiteral("qris-") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(fixture.warnings().isEmpty(), qPrintable(fixture.warnings().join(u'\n')));

        // Scene coordinates make items with different parents comparable.
        const auto centreX = [](QQuickItem* item) {
            return item->mapToScene(QPointF(item->width() / 2, 0)).x();
        };
        auto* column = root->findChild<QQuickItem*>(QStringLiteral("qrColumn"));
        QVERIFY(column);
        for (const char* part : {"qrHeading", "qrBox"}) {
            auto* item = root->findChild<QQuickItem*>(QString::fromLatin1(part));
            QVERIFY2(item, part);
            QVERIFY2(qAbs(centreX(item) - centreX(column)) <= 1, part);
        }

        const QRect area = image->mapRectToScene(image->boundingRect()).toRect();
        // The scene rectangle is used as pixel coordinates, which holds at a device pixel ratio of
        // 1. RGB32 makes each pixel opaque, so it can be compared with qRgb() exactly.
        const QImage shot =
            fixture.window()->grabWindow().copy(area).convertToFormat(QImage::Format_RGB32);
        const auto isDark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 128; };
        const auto isWhite = [&](int x, int y) { return shot.pixel(x, y) == qRgb(255, 255, 255); };

        // The symbol: the box around every dark pixel; everything else is white.
        QRect symbol;
        // The finder patterns in three corners reach the symbol's outer edges, so this box spans
        // the whole symbol whatever the payload.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (isDark(x, y))
                    symbol |= QRect(x, y, 1, 1);
        QVERIFY(!symbol.isEmpty());
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (!symbol.contains(x, y))
                    QVERIFY2(isWhite(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));

        using Code = std::unique_ptr<QRcode, decltype(&QRcode_free)>;
        // Version 0 lets the library take the smallest size that fits. Size and error correction
        // level must match those of the drawn code, or the module grids differ.
        const Code code(QRcode_encodeData(int(payload.size()),
                                          reinterpret_cast<const unsigned char*>(payload.data()), 0,
                                          QR_ECLEVEL_L),
                        &QRcode_free);
        QVERIFY(code);
        const int modules = code->width;
        QCOMPARE(symbol.width(), symbol.height());
        // Each module must cover a whole number of pixels. For example, 21 modules over 105 pixels
        // give cells of 5, and so a quiet zone of at least 20.
        QCOMPARE(symbol.width() % modules, 0);
        const int cell = symbol.width() / modules;
        // The quiet zone, on every side.
        QVERIFY(symbol.left() >= 4 * cell);
        QVERIFY(symbol.top() >= 4 * cell);
        // QRect::right() is the last column inside the box, hence the 1: in a shot 145 wide, a
        // symbol from 20 to 124 leaves 20 columns.
        QVERIFY(shot.width() - 1 - symbol.right() >= 4 * cell);
        QVERIFY(shot.height() - 1 - symbol.bottom() >= 4 * cell);
        // Each module read back at its centre is the symbol's.
        for (int row = 0; row < modules; ++row)
            for (int col = 0; col < modules; ++col) {
                // The lowest bit of each byte is the module's colour; the others describe its role
                // in the symbol.
                const bool expected = code->data[row * modules + col] & 1;
                const int x = symbol.left() + col * cell + cell / 2;
                const int y = symbol.top() + row * cell + cell / 2;
                QVERIFY2(isDark(x, y) == expected,
                         qPrintable(QStringLiteral("module %1,%2").arg(row).arg(col)));
                // Rules out grey, which isDark() alone would accept as a light module.
                QVERIFY(isDark(x, y) || isWhite(x, y));
            }
    }
};

QTEST_MAIN(TstQrisView)
#include "tst_qris_view.moc"
