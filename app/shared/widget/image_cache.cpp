#include "shared/widget/image_cache.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlEngine>

namespace velmora {

MemoryImageCache::MemoryImageCache(qint64 limitBytes, QObject* parent)
    : QAbstractNetworkCache(parent), m_limit(limitBytes) {}

QNetworkCacheMetaData MemoryImageCache::metaData(const QUrl& url) {
    const auto found = m_entries.constFind(url);
    return found == m_entries.cend() ? QNetworkCacheMetaData() : found->meta;
}

void MemoryImageCache::updateMetaData(const QNetworkCacheMetaData& metaData) {
    const auto found = m_entries.find(metaData.url());
    if (found != m_entries.end())
        found->meta = metaData;
}

QIODevice* MemoryImageCache::data(const QUrl& url) {
    const auto found = m_entries.constFind(url);
    if (found == m_entries.cend())
        return nullptr;
    // The caller owns the device; it reads its own copy of the bytes.
    auto* buffer = new QBuffer;
    buffer->setData(found->bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

bool MemoryImageCache::remove(const QUrl& url) {
    const auto found = m_entries.find(url);
    if (found == m_entries.end())
        return false;
    m_size -= found->bytes.size();
    m_entries.erase(found);
    m_order.removeOne(url);
    return true;
}

QIODevice* MemoryImageCache::prepare(const QNetworkCacheMetaData& metaData) {
    if (!metaData.isValid() || !metaData.saveToDisk())
        return nullptr;
    auto* buffer = new QBuffer(this);
    buffer->open(QIODevice::ReadWrite);
    m_pending.insert(buffer, metaData);
    connect(buffer, &QObject::destroyed, this, [this, buffer] { m_pending.remove(buffer); });
    return buffer;
}

void MemoryImageCache::insert(QIODevice* device) {
    const auto pending = m_pending.find(device);
    if (pending == m_pending.end())
        return;
    const QNetworkCacheMetaData meta = pending.value();
    m_pending.erase(pending);
    auto* buffer = qobject_cast<QBuffer*>(device);
    const QByteArray bytes = buffer ? buffer->data() : QByteArray();
    device->deleteLater();
    // Too large for the cache at all: not kept.
    if (bytes.size() > m_limit)
        return;
    remove(meta.url());
    m_entries.insert(meta.url(), Entry{meta, bytes});
    m_order.append(meta.url());
    m_size += bytes.size();
    trim();
}

void MemoryImageCache::clear() {
    m_entries.clear();
    m_order.clear();
    m_size = 0;
}

void MemoryImageCache::trim() {
    while (m_size > m_limit && !m_order.isEmpty())
        remove(m_order.first());
}

namespace {

// Prefers a cached answer: public assets never change under the same id.
class CachingAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original,
                                 QIODevice* outgoing) override {
        QNetworkRequest request(original);
        if (op == GetOperation)
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                 QNetworkRequest::PreferCache);
        return QNetworkAccessManager::createRequest(op, request, outgoing);
    }
};

} // namespace

QNetworkAccessManager* ImageNetworkFactory::create(QObject* parent) {
    // Called on the thread that will use the manager (the engine's image loader has its own),
    // so each manager gets a cache of its own, owned by it and living on its thread.
    auto* manager = new CachingAccessManager(parent);
    manager->setCache(new MemoryImageCache);
    return manager;
}

void ImageNetworkFactory::installInto(QQmlEngine& engine) {
    if (!engine.networkAccessManagerFactory())
        engine.setNetworkAccessManagerFactory(new ImageNetworkFactory);
}

} // namespace velmora
