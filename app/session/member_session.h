#pragma once

#include "velmora_app.h"

#include "api/auth/model/model_auth_profile.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

// The signed-in member's profile (and with it the token balance), shared by the whole app: the
// profile tab shows it, other screens read it and ask it to load again after a change. Registered
// for the whole process; cleared when the member leaves.
class VELMORA_APP_EXPORT MemberSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered at start")
    // The profile as its wire map for the views; null until the first load succeeded.
    Q_PROPERTY(QVariant profile READ profileMap NOTIFY profileChanged)

public:
    explicit MemberSession(QObject* parent = nullptr);

    const std::optional<AuthProfile>& profile() const { return m_profile; }
    QVariant profileMap() const;
    // The loaded profile's name; empty before the first load.
    QString nama() const;

    // Loads the profile; a failure keeps the one shown and says why. An answer that comes after
    // the session was cleared is dropped.
    QCoro::Task<> reload();
    // The same, started without waiting (the home tab asks for it when it is built).
    Q_INVOKABLE void load();
    // For tests and for screens that already hold the profile.
    void setProfile(std::optional<AuthProfile> profile);
    // Forgets the profile; loads still out are dropped when they answer.
    void clear();

Q_SIGNALS:
    void profileChanged();

private:
    std::optional<AuthProfile> m_profile;
    quint64 m_generation = 0;
};

// The registered session, or null when none is (a test without the start-up bindings).
VELMORA_APP_EXPORT MemberSession* memberSession();

} // namespace velmora
