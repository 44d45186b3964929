#pragma once

#include "velmora_app.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QSize>

#include <atomic>
#include <chrono>

class QNetworkAccessManager;
class QQmlEngine;

namespace velmora {

// The one road of covers, banners and logos to the screen: "image://publik/<asset id>" loads
// "/asset/public/<id>" without the bearer, through a disk cache under the app's cache location,
// and decodes it at the size the view asks for (its sourceSize), never larger than the file.
// Decoded images are kept in a bounded memory cache, so a cover scrolled away and back is not
// decoded again.
class VELMORA_APP_EXPORT PublicImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr char name[] = "publik";

    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;

    // Adds the provider, and a disk-cached access manager for plain network images, to an
    // engine that has neither yet.
    static void installInto(QQmlEngine* engine);
};

// The loader behind the provider; lives on the main thread.
class VELMORA_APP_EXPORT PublicImageLoader : public QObject {
    Q_OBJECT
public:
    static PublicImageLoader& instance();

    // The largest image file read; a longer answer is dropped as it arrives and shows the
    // placeholder. Above the largest photo a member may upload.
    static constexpr qint64 kMaxImageBytes = 16 * 1024 * 1024;

    // An image request that moves no byte for this long is given up (the view shows its
    // placeholder): a service that sends the headers and then nothing must not hold the
    // connection for good. Managers made after the change use it.
    static constexpr std::chrono::milliseconds kDefaultIdleTimeout{20000};
    static void setIdleTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds idleTimeout();

    // Memory held by decoded images, in KiB.
    static constexpr int kDecodedCacheKiB = 64 * 1024;

    // How many times an image file has been decoded, since the start or the last reset.
    int decodeCount() const { return m_decodes.load(); }
    void resetCounters() { m_decodes = 0; }
    void clearMemoryCache();

    // The decoded image for this key, when it is in memory.
    std::optional<QImage> cached(const QString& key);
    void fetch(const QString& id, QSize requested, QObject* response);

    // The directory of the disk cache.
    static QString diskCacheDirectory();
    // The size to decode a picture of `original` at for a view asking `requested`: the smallest
    // size that covers the request with the picture's proportions, never above the original.
    static QSize decodeSize(QSize original, QSize requested);
    static QString cacheKey(const QString& id, QSize requested);
    static QImage decode(const QByteArray& bytes, QSize requested);

private:
    PublicImageLoader();
    QNetworkAccessManager* manager();
    // Answers everyone waiting for `key` and forgets them; main thread.
    void finishWaiting(const QString& key, const QImage& image, const QString& error);

    QNetworkAccessManager* m_manager = nullptr;
    QMutex m_mutex;
    QCache<QString, QImage> m_decoded{kDecodedCacheKiB};
    std::atomic<int> m_decodes{0};
    // The responses waiting for an image on its way, by cache key: a second view asking for it
    // meanwhile joins the first instead of loading and decoding it again. Main thread only.
    QHash<QString, QList<QPointer<QObject>>> m_waiting;
};

} // namespace velmora
