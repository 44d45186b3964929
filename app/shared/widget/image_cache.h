#pragma once

#include "velmora_app.h"

#include <QAbstractNetworkCache>
#include <QHash>
#include <QList>
#include <QNetworkCacheMetaData>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

class QQmlEngine;

namespace velmora {

// Network images (logos, covers) kept in memory for the life of the process, so a logo shown on
// one screen is not downloaded again on the next visit. The oldest entries go first once the
// cache holds more than its limit.
class VELMORA_APP_EXPORT MemoryImageCache : public QAbstractNetworkCache {
    Q_OBJECT
public:
    explicit MemoryImageCache(qint64 limitBytes = 16 * 1024 * 1024, QObject* parent = nullptr);

    QNetworkCacheMetaData metaData(const QUrl& url) override;
    void updateMetaData(const QNetworkCacheMetaData& metaData) override;
    QIODevice* data(const QUrl& url) override;
    bool remove(const QUrl& url) override;
    qint64 cacheSize() const override { return m_size; }
    QIODevice* prepare(const QNetworkCacheMetaData& metaData) override;
    void insert(QIODevice* device) override;

public slots:
    void clear() override;

private:
    struct Entry {
        QNetworkCacheMetaData meta;
        QByteArray bytes;
    };
    void trim();

    qint64 m_limit;
    qint64 m_size = 0;
    QHash<QUrl, Entry> m_entries;
    QList<QUrl> m_order; // oldest first
    QHash<QIODevice*, QNetworkCacheMetaData> m_pending;
};

// The QML engine's network access: images are answered from a MemoryImageCache when they were
// loaded before in this run. create() may run on several threads; it shares nothing.
class VELMORA_APP_EXPORT ImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;

    // Installs the factory on an engine that has not yet made its network access manager.
    static void installInto(QQmlEngine& engine);
};

} // namespace velmora
