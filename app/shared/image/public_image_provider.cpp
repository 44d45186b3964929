/*
 * Serves images to QML by asset id and requested size. requestImageResponse() answers from the
 * memory cache when it can; otherwise fetch(), on the loader's thread, joins a running load of the
 * same key or starts one. The body is decoded on the thread pool and stored in m_decoded, and
 * finishWaiting() then answers the waiting responses back on the loader's thread. m_decoded is
 * shared between threads under m_mutex, while m_waiting has no lock and must stay on the loader's
 * thread.
 */
#include "shared/image/public_image_provider.h"

#include "api/api_path.h"
#include "api/capped_network_access.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QImageReader>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickTextureFactory>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>

namespace velmora {

namespace {

constexpr qint64 kDiskCacheBytes = 200LL * 1024 * 1024;

// How long an answer without an expiry of its own is taken as fresh.
constexpr int kFreshDays = 30;

// Public assets never change under the same id. An answer that names no expiry is kept as fresh
// for a while, so the next view of it (another display size, another screen, the next start)
// reads the disk instead of downloading it again. An expiry the service sets is left as it is.
class PublicAssetCache : public QNetworkDiskCache {
public:
    using QNetworkDiskCache::QNetworkDiskCache;

    QIODevice* prepare(const QNetworkCacheMetaData& metaData) override {
        if (metaData.expirationDate().isValid() ||
            !metaData.url().path().contains(QLatin1String("/asset/public/")))
            return QNetworkDiskCache::prepare(metaData);
        // The metadata is const, so a copy carries the new date: an asset stored on 1 March is
        // fresh until 31 March. Without a date PreferCache could not count on the entry being
        // unexpired.
        QNetworkCacheMetaData kept(metaData);
        kept.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(kFreshDays));
        return QNetworkDiskCache::prepare(kept);
    }
};

// Atomic because QML may call the manager factory, which reads this, from several threads.
std::atomic<qint64> g_idleTimeoutMs{PublicImageLoader::kDefaultIdleTimeout.count()};

QNetworkAccessManager* makeCachedManager(QObject* parent) {
    auto* manager = new CappedNetworkAccess(PublicImageLoader::kMaxImageBytes, parent);
    manager->setTransferTimeout(int(g_idleTimeoutMs.load()));
    auto* cache = new PublicAssetCache(manager);
    cache->setCacheDirectory(PublicImageLoader::diskCacheDirectory());
    cache->setMaximumCacheSize(kDiskCacheBytes);
    manager->setCache(cache);
    return manager;
}

// Plain network images of the views (a logo bound to its address) share the disk cache.
class CachedManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return makeCachedManager(parent); }
};

class PublicImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    QQuickTextureFactory* textureFactory() const override {
        QMutexLocker lock(&m_mutex);
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override {
        QMutexLocker lock(&m_mutex);
        return m_error;
    }
    // finishLater() calls this by name, so it must stay invokable with these argument types. The
    // lock ends before finished() goes out, since a slot run directly may call textureFactory() or
    // errorString(), which take the same non-recursive mutex.
    Q_INVOKABLE void finish(const QImage& image, const QString& error) {
        {
            QMutexLocker lock(&m_mutex);
            m_image = image;
            m_error = error;
        }
        Q_EMIT finished();
    }

private:
    mutable QMutex m_mutex;
    QImage m_image;
    QString m_error;
};

// Queued even when the result is at hand, so finished() is not emitted before the engine has
// received the response and can connect to it.
void finishLater(QObject* response, const QImage& image, const QString& error) {
    QMetaObject::invokeMethod(response, "finish", Qt::QueuedConnection, Q_ARG(QImage, image),
                              Q_ARG(QString, error));
}

} // namespace

QQuickImageResponse* PublicImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize) {
    auto* response = new PublicImageResponse;
    PublicImageLoader& loader = PublicImageLoader::instance();
    // An id may arrive percent-encoded: "a%2Fb" becomes "a/b" before it enters the key.
    const QString assetId = QUrl::fromPercentEncoding(id.toUtf8());
    if (assetId.isEmpty()) {
        finishLater(response, {}, QStringLiteral("no image id"));
        return response;
    }
    if (std::optional<QImage> image =
            loader.cached(PublicImageLoader::cacheKey(assetId, requestedSize))) {
        finishLater(response, *image, {});
        return response;
    }
    QPointer<QObject> target(response);
    // Runs on the loader's thread, where m_waiting and the network manager belong. The response
    // may be gone by then, hence the guarded pointer.
    QMetaObject::invokeMethod(&loader, [&loader, assetId, requestedSize, target] {
        if (target)
            loader.fetch(assetId, requestedSize, target);
    });
    return response;
}

void PublicImageProvider::installInto(QQmlEngine* engine) {
    if (!engine || engine->imageProvider(QLatin1String(name)))
        return;
    engine->addImageProvider(QLatin1String(name), new PublicImageProvider);
    if (!engine->networkAccessManagerFactory()) {
        // The engine owns the provider but not the factory, so the factory is static to outlive
        // its users.
        static CachedManagerFactory factory;
        engine->setNetworkAccessManagerFactory(&factory);
    }
}

PublicImageLoader& PublicImageLoader::instance() {
    // The first caller may be on any thread, so the loader is moved to the application's thread; a
    // QCoreApplication must exist by then.
    static PublicImageLoader* loader = [] {
        auto* made = new PublicImageLoader;
        made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *loader;
}

PublicImageLoader::PublicImageLoader() = default;

void PublicImageLoader::setIdleTimeout(std::chrono::milliseconds timeout) {
    g_idleTimeoutMs = timeout.count();
}

std::chrono::milliseconds PublicImageLoader::idleTimeout() {
    return std::chrono::milliseconds(g_idleTimeoutMs.load());
}

// Made on first use, not in the constructor, which may run on another thread: a network manager
// must be used in the thread it belongs to.
QNetworkAccessManager* PublicImageLoader::manager() {
    if (!m_manager)
        m_manager = makeCachedManager(this);
    return m_manager;
}

void PublicImageLoader::clearMemoryCache() {
    QMutexLocker lock(&m_mutex);
    m_decoded.clear();
}

std::optional<QImage> PublicImageLoader::cached(const QString& key) {
    QMutexLocker lock(&m_mutex);
    // The image is copied under the lock, because a later insert may evict the entry and delete
    // the object. The copy shares its pixels, so it is cheap.
    if (const QImage* image = m_decoded.object(key))
        return *image;
    return std::nullopt;
}

void PublicImageLoader::fetch(const QString& id, QSize requested, QObject* response) {
    const QString key = cacheKey(id, requested);
    // Another load of this key may have finished since the provider looked.
    if (std::optional<QImage> image = cached(key)) {
        finishLater(response, *image, {});
        return;
    }
    const auto waiting = m_waiting.find(key);
    if (waiting != m_waiting.end()) {
        waiting->append(response);
        return;
    }
    m_waiting.insert(key, {response});
    QNetworkRequest request{QUrl(APIPath::publicAsset(id))};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(CappedNetworkAccess::kCollected, true);
    // Set per request, so a changed timeout also reaches a manager made earlier.
    request.setTransferTimeout(int(idleTimeout().count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager()->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, key, requested] {
        reply->deleteLater();
        // The entry is read, not taken: it stays while the image is decoded, so a view that asks
        // meanwhile still joins this load.
        const QList<QPointer<QObject>> targets = m_waiting.value(key);
        if (std::none_of(targets.cbegin(), targets.cend(),
                         [](const auto& t) { return !t.isNull(); })) {
            m_waiting.remove(key); // nobody waits any more
            return;
        }
        // Without an HTTP answer the attribute is unset and status is 0, so the error has to be
        // checked as well.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status >= 400) {
            finishWaiting(key, {}, QStringLiteral("image not loaded (%1)").arg(status));
            return;
        }
        const QByteArray bytes = CappedNetworkAccess::takeBody(reply);
        // Decoding runs off the UI thread; the waiting views are answered back on it.
        QThreadPool::globalInstance()->start([this, bytes, requested, key] {
            QImage image = decode(bytes, requested);
            ++m_decodes;
            if (!image.isNull()) {
                QMutexLocker lock(&m_mutex);
                // The cost is in KiB, at least 1 so that tiny images count too: 400x600 at 4 bytes
                // a pixel is 960000 bytes, a cost of 937 out of 65536.
                const qsizetype kib = qMax<qsizetype>(1, image.sizeInBytes() / 1024);
                m_decoded.insert(key, new QImage(image), int(kib));
            }
            QMetaObject::invokeMethod(this, [this, key, image] {
                finishWaiting(key, image,
                              image.isNull() ? QStringLiteral("image unreadable") : QString());
            });
        });
    });
}

void PublicImageLoader::finishWaiting(const QString& key, const QImage& image,
                                      const QString& error) {
    // take() removes the entry first, so a later request starts a new load; a failure is not
    // remembered.
    for (const QPointer<QObject>& target : m_waiting.take(key)) {
        if (target)
            finishLater(target, image, error);
    }
}

QString PublicImageLoader::diskCacheDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/images");
}

// The larger of the two scales wins, so both sides cover the request: 600x900 asked at 200x200
// gives scales 0.33 and 0.22, and so 200x300. A side of 0 or less is left out of the choice, and
// the cap of 1.0 prevents enlarging.
QSize PublicImageLoader::decodeSize(QSize original, QSize requested) {
    if (!original.isValid() || original.isEmpty())
        return original;
    const int w = requested.width() > 0 ? requested.width() : 0;
    const int h = requested.height() > 0 ? requested.height() : 0;
    if (w == 0 && h == 0)
        return original;
    const double sx = w > 0 ? double(w) / original.width() : 0;
    const double sy = h > 0 ? double(h) / original.height() : 0;
    const double scale = qMin(1.0, qMax(sx, sy));
    return QSize(qMax(1, qRound(original.width() * scale)),
                 qMax(1, qRound(original.height() * scale)));
}

// Negative sides count as 0, as in decodeSize(): id "a" at 200x-1 gives "a@200x0". Each size has
// its own key and its own load.
QString PublicImageLoader::cacheKey(const QString& id, QSize requested) {
    return id + u'@' + QString::number(qMax(0, requested.width())) + u'x' +
           QString::number(qMax(0, requested.height()));
}

QImage PublicImageLoader::decode(const QByteArray& bytes, QSize requested) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = decodeSize(reader.size(), requested);
    // A format that cannot tell its size beforehand gives an invalid one, and the image is then
    // read unscaled.
    if (size.isValid() && size != reader.size())
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace velmora

#include "public_image_provider.moc"
