#include "services/marked_secure_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace velmora {

MarkedSecureStore::MarkedSecureStore(std::shared_ptr<SecureStore> store, QString markerPath,
                                     QString earlierInstallPath)
    : m_store(std::move(store)), m_markerPath(std::move(markerPath)),
      m_earlierInstallPath(std::move(earlierInstallPath)) {}

QString MarkedSecureStore::defaultMarkerPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("secrets-stored"));
}

bool MarkedSecureStore::marked() const {
    // A version before the marker signed in without writing one; its preference file says so.
    return QFileInfo::exists(m_markerPath) ||
           (!m_earlierInstallPath.isEmpty() && QFileInfo::exists(m_earlierInstallPath));
}

void MarkedSecureStore::mark() {
    if (QFileInfo::exists(m_markerPath))
        return;
    // On the disk before the secret is in the store: a crash in between leaves a marker and no
    // secret, which only costs a keychain call; never a secret that later reads would miss.
    QDir().mkpath(QFileInfo(m_markerPath).absolutePath());
    QSaveFile file(m_markerPath);
    if (!file.open(QIODevice::WriteOnly) || file.write("1\n") < 0 || !file.commit())
        throw SecureStoreError(SecureStoreError::Kind::Other,
                               "the secure store's marker cannot be written");
}

QCoro::Task<std::optional<QString>> MarkedSecureStore::read(QString key) {
    if (!marked())
        co_return std::nullopt;
    co_return co_await m_store->read(std::move(key));
}

QCoro::Task<> MarkedSecureStore::write(QString key, QString value) {
    mark();
    co_await m_store->write(std::move(key), std::move(value));
}

QCoro::Task<> MarkedSecureStore::remove(QString key) {
    if (!marked())
        co_return;
    co_await m_store->remove(std::move(key));
}

} // namespace velmora
