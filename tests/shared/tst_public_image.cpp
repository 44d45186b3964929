// The image road of covers and banners: one download and one decode per asset and display size,
// however many views ask and however often; the disk keeps what memory lets go.

#include "fake_service_fixture.h"
#include "gallery_fixture.h"
#include "quiet_period.h"

#include "shared/image/public_image_provider.h"

#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velmora;

namespace {

const QString kAssetPath = QStringLiteral("/asset/public/");

// A response asked for, watched from the start: its answer may come while another is awaited.
struct Asked {
    explicit Asked(QQuickImageResponse* r)
        : response(r), finished(r, &QQuickImageResponse::finished) {}
    // The image it answered with; null on an error or when no answer came.
    QImage image() {
        if (finished.isEmpty() && !finished.wait(5000))
            return {};
        if (!response->errorString().isEmpty())
            return {};
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        return texture ? texture->image() : QImage();
    }
    std::unique_ptr<QQuickImageResponse> response;
    QSignalSpy finished;
};

} // namespace

class TstPublicImage : public QObject {
    Q_OBJECT
    QTemporaryDir m_cache;
    std::unique_ptr<FakeServiceFixture> m_fake;
    PublicImageLoader& m_loader = PublicImageLoader::instance();

private Q_SLOTS:
    void initTestCase() {
        // The disk cache lives under the cache location: keep it in a folder of this test.
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        m_fake = std::make_unique<FakeServiceFixture>();
    }
    void init() {
        m_fake->reset();
        m_loader.clearMemoryCache();
        m_loader.resetCounters();
    }
    void cleanupTestCase() { m_fake.reset(); }

    void decodeSizeCoversTheViewButNeverEnlarges_data() {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("smaller than the view") << QSize(60, 80) << QSize(304, 160) << QSize(60, 80);
        QTest::newRow("width decides") << QSize(600, 800) << QSize(304, 160) << QSize(304, 405);
        QTest::newRow("height decides") << QSize(800, 200) << QSize(100, 100) << QSize(400, 100);
        QTest::newRow("only a height") << QSize(600, 800) << QSize(0, 100) << QSize(75, 100);
        QTest::newRow("no size asked") << QSize(600, 800) << QSize(0, 0) << QSize(600, 800);
    }
    void decodeSizeCoversTheViewButNeverEnlarges() {
        QFETCH(QSize, original);
        QFETCH(QSize, requested);
        QFETCH(QSize, decoded);
        QCOMPARE(PublicImageLoader::decodeSize(original, requested), decoded);
    }

    // Two views asking at once share one download and one decode; a later view is answered
    // from memory; once memory let it go, from the disk without downloading it again.
    void oneDownloadAndOneDecodePerAssetAndSize() {
        PublicImageProvider provider;
        const QSize size(304, 160);
        const QString id = QStringLiteral("sampul-a");
        Asked first(provider.requestImageResponse(id, size));
        Asked second(provider.requestImageResponse(id, size));
        QCOMPARE(first.image().size(), QSize(60, 80));
        QCOMPARE(second.image().size(), QSize(60, 80));
        QCOMPARE(m_loader.decodeCount(), 1);
        QCOMPARE(m_fake->service().count("GET", kAssetPath + id), 1);

        Asked later(provider.requestImageResponse(id, size));
        QCOMPARE(later.image().size(), QSize(60, 80));
        QCOMPARE(m_loader.decodeCount(), 1);

        m_loader.clearMemoryCache();
        Asked fromDisk(provider.requestImageResponse(id, size));
        QCOMPARE(fromDisk.image().size(), QSize(60, 80));
        QCOMPARE(m_loader.decodeCount(), 2);
        QCOMPARE(m_fake->service().count("GET", kAssetPath + id), 1);
    }

    void missingAssetAnswersEveryoneWithAnError() {
        PublicImageProvider provider;
        Asked first(provider.requestImageResponse(QStringLiteral("hilang-1"), QSize(100, 100)));
        Asked second(provider.requestImageResponse(QStringLiteral("hilang-1"), QSize(100, 100)));
        QTRY_COMPARE(first.finished.size(), 1);
        QTRY_COMPARE(second.finished.size(), 1);
        QVERIFY(!first.response->errorString().isEmpty());
        QVERIFY(!second.response->errorString().isEmpty());
        QCOMPARE(m_loader.decodeCount(), 0);
    }

    // A box that gets its size late asks for the image once, at the size it is shown.
    void imageIsAskedOnlyAtItsDisplaySize() {
        QmlFixture qml;
        PublicImageProvider::installInto(&qml.engine());
        QQuickItem* root = qml.load(QStringLiteral("NetworkImageStage.qml"), QSize(400, 300),
                                    {{QStringLiteral("assetId"), QStringLiteral("sampul-b")}});
        QVERIFY2(root, qPrintable(qml.warnings().join(u'\n')));
        auto* image = root->findChild<QQuickItem*>(QStringLiteral("image"));
        QVERIFY(image);
        quietPeriod(50); // no image while the box has no size
        QVERIFY(!image->property("ready").toBool());
        root->setProperty("boxWidth", 300);
        QTRY_VERIFY(image->property("ready").toBool());
        quietPeriod(100); // no second decode
        QCOMPARE(m_loader.decodeCount(), 1);
        QVERIFY(m_loader.cached(
            PublicImageLoader::cacheKey(QStringLiteral("sampul-b"), QSize(304, 160))));
        QCOMPARE(m_fake->service().count("GET", kAssetPath + "sampul-b"), 1);
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join(u'\n')));
    }
};

QTEST_MAIN(TstPublicImage)
#include "tst_public_image.moc"
