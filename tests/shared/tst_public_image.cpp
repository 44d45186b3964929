// The image road of covers and banners: one download and one decode per asset and display size,
// however many views ask and however often; the disk keeps what memory lets go.

#include "fake_service_fixture.h"
#include "gallery_fixture.h"
#include "quiet_period.h"

#include "api/api_path.h"
#include "api/capped_network_access.h"
#include "shared/image/public_image_provider.h"

#include <QBuffer>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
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
        // The answer's own outcome, however slowly a busy machine brings it.
        if (finished.isEmpty() && !finished.wait(30000))
            return {};
        if (!response->errorString().isEmpty())
            return {};
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        return texture ? texture->image() : QImage();
    }
    std::unique_ptr<QQuickImageResponse> response;
    QSignalSpy finished;
};

// A 40 x 30 PNG followed by filler up to `size` bytes (a decoder stops at the image's end).
FakeResponse paddedPng(qint64 size) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return FakeResponse::stream(
        size,
        [png](qint64 offset, qint64 maxBytes) {
            QByteArray piece(maxBytes, 'x');
            for (qint64 at = offset; at < qMin(offset + maxBytes, qint64(png.size())); ++at)
                piece[at - offset] = png[at];
            return piece;
        },
        "image/png");
}

// The two roads an image takes to the screen: the provider behind "image://publik/<id>", and a
// view's Image bound to the asset's address, loaded through the engine's network access manager.
enum class Road { Provider, Engine };

// The image `id` as it reaches a view by `road`; null when the view shows its placeholder.
QImage imageByRoad(Road road, const QString& id) {
    if (road == Road::Provider) {
        PublicImageProvider provider;
        Asked asked(provider.requestImageResponse(QString::fromUtf8(QUrl::toPercentEncoding(id)),
                                                  QSize(100, 100)));
        if (!asked.finished.wait(20000))
            return {};
        return asked.image();
    }
    QQmlEngine engine;
    PublicImageProvider::installInto(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
    std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{QStringLiteral("source"), APIPath::publicAsset(id)}}));
    if (!view)
        return {};
    constexpr int kLoading = 2;
    constexpr int kReady = 1;
    if (!QTest::qWaitFor([&] { return view->property("status").toInt() != kLoading; }, 20000) ||
        view->property("status").toInt() != kReady)
        return {};
    return QImage(view->property("implicitWidth").toInt(), view->property("implicitHeight").toInt(),
                  QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(Road)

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
        QDir(PublicImageLoader::diskCacheDirectory()).removeRecursively();
        m_loader.clearMemoryCache();
        m_loader.resetCounters();
        PublicImageLoader::setIdleTimeout(PublicImageLoader::kDefaultIdleTimeout);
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

    // An image file is read up to a fixed size; a longer one is refused by its declared length
    // or as soon as it passes that size, the transfer stops near it, and the view shows its
    // placeholder.
    void imageFilesHaveAHardCap_data() {
        QTest::addColumn<Road>("road");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("framing");
        QTest::addColumn<bool>("shown");
        const qint64 cap = PublicImageLoader::kMaxImageBytes;
        const qint64 endless = qint64(1) << 30;
        for (const Road road : {Road::Provider, Road::Engine}) {
            const char* name = road == Road::Provider ? "provider" : "engine";
            QTest::addRow("%s: a length over the cap", name)
                << road << cap + 1 << "declared" << false;
            QTest::addRow("%s: endless, no length", name) << road << endless << "close" << false;
            QTest::addRow("%s: endless, chunked", name) << road << endless << "chunked" << false;
            QTest::addRow("%s: one byte under the cap", name)
                << road << cap - 1 << "declared" << true;
        }
    }
    void imageFilesHaveAHardCap() {
        QFETCH(Road, road);
        QFETCH(qint64, size);
        QFETCH(QString, framing);
        QFETCH(bool, shown);
        m_fake->service().route(
            "GET", "/asset/public/:id",
            [&](FakeRequest&) {
                FakeResponse r = paddedPng(size);
                r.chunked = framing == "chunked";
                r.omitContentLength = framing == "close";
                return r;
            },
            FakeAccess::Open);
        const QString id = QStringLiteral("besar-") + QString::fromUtf8(QTest::currentDataTag());
        CappedNetworkAccess::takeLargestHeldAtRefusal();
        const QImage image = imageByRoad(road, id);
        QCOMPARE(!image.isNull(), shown);
        if (shown) {
            QCOMPARE(image.size(), QSize(40, 30));
            return;
        }
        // What the app held when it gave up: nothing of a file refused by its declared length,
        // never more than one read buffer past the cap of one refused as it came.
        const qint64 held = CappedNetworkAccess::takeLargestHeldAtRefusal();
        const qint64 buffer = CappedNetworkAccess::kStreamReadBuffer;
        const qint64 allowed =
            framing == "declared" ? buffer : PublicImageLoader::kMaxImageBytes + buffer;
        QVERIFY2(held <= allowed, qPrintable(QStringLiteral("%1 bytes held").arg(held)));
        const FakeStreamReport& sent = m_fake->service().lastStream();
        QTRY_VERIFY_WITH_TIMEOUT(sent.ended, 20000);
        QVERIFY2(sent.bytesSent <= PublicImageLoader::kMaxImageBytes + kFakeSocketSlack,
                 qPrintable(QStringLiteral("%1 bytes sent").arg(sent.bytesSent)));
    }

    // A service that sends an image's headers and then nothing does not hold the view: the
    // request is given up once no byte moved for the idle time, on both roads.
    void stalledImageIsGivenUp_data() {
        QTest::addColumn<Road>("road");
        QTest::newRow("provider") << Road::Provider;
        QTest::newRow("engine") << Road::Engine;
    }
    void stalledImageIsGivenUp() {
        QFETCH(Road, road);
        m_fake->service().route(
            "GET", "/asset/public/:id", [](FakeRequest&) { return paddedPng(1 << 20); },
            FakeAccess::Open);
        m_fake->service().faults().streamPieceDelayMs = 10 * 60 * 1000; // the first piece only
        PublicImageLoader::setIdleTimeout(std::chrono::milliseconds(1500));
        const QString id = QStringLiteral("macet-") + QString::fromUtf8(QTest::currentDataTag());
        // An answer, the error, must come: a view still loading is the fault.
        if (road == Road::Provider) {
            PublicImageProvider provider;
            Asked asked(provider.requestImageResponse(id, QSize(100, 100)));
            QVERIFY(asked.finished.wait(30000));
            QVERIFY(!asked.response->errorString().isEmpty());
        } else {
            QQmlEngine engine;
            PublicImageProvider::installInto(&engine);
            QQmlComponent component(&engine);
            component.setData("import QtQuick\nImage { asynchronous: true }", QUrl());
            std::unique_ptr<QObject> view(component.createWithInitialProperties(
                {{QStringLiteral("source"), APIPath::publicAsset(id)}}));
            QVERIFY(view);
            constexpr int kError = 3;
            QTRY_COMPARE_WITH_TIMEOUT(view->property("status").toInt(), kError, 30000);
        }
        QTRY_VERIFY(m_fake->service().lastStream().cutByClient);
    }

    // An asset id is one segment of the address on both roads: dots alone are never sent
    // (they would move the address), anything else reaches the service as the id itself.
    void assetIdStaysOneSegment_data() {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("sent");
        for (const Road road : {Road::Provider, Road::Engine}) {
            const char* name = road == Road::Provider ? "provider" : "engine";
            QTest::addRow("%s: ..", name) << road << ".." << false;
            QTest::addRow("%s: .", name) << road << "." << false;
            QTest::addRow("%s: %%2e%%2e", name) << road << "%2e%2e" << true;
            QTest::addRow("%s: a/..", name) << road << "a/.." << true;
        }
    }
    void assetIdStaysOneSegment() {
        QFETCH(Road, road);
        QFETCH(QString, id);
        QFETCH(bool, sent);
        const QImage image = imageByRoad(road, id);
        QCOMPARE(image.isNull(), !sent);
        const QList<FakeRequest> requests = m_fake->service().requests();
        QCOMPARE(requests.isEmpty(), !sent);
        for (const FakeRequest& request : requests)
            QCOMPARE(request.params.value(QStringLiteral("id")), id);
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
