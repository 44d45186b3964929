#pragma once

#include "velmora_app.h"

#include "services/secure_store.h"

#include <memory>

namespace velmora {

// A secure store asked only once something was ever put in it: before its first write a marker
// file records that it may hold secrets. Until then a read finds nothing and a removal has
// nothing to remove, as the store itself would answer, without loading the keychain's libraries
// (Secret Service, GIO, D-Bus) on a start that never signed in. An installation older than the
// marker (its preference file is there) may hold secrets too, so it is asked as before.
class VELMORA_APP_EXPORT MarkedSecureStore final : public SecureStore {
public:
    MarkedSecureStore(std::shared_ptr<SecureStore> store, QString markerPath,
                      QString earlierInstallPath);

    // The application's marker: "secrets-stored" beside the preference file.
    static QString defaultMarkerPath();

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    bool marked() const;
    void mark();

    std::shared_ptr<SecureStore> m_store;
    QString m_markerPath;
    QString m_earlierInstallPath;
};

} // namespace velmora
