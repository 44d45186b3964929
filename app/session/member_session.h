#pragma once

#include "velmora_app.h"

#include "api/auth/model/model_auth_profile.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace velmora {

// The signed-in member's profile (and with it the token balance), shared by the whole app: the
// profile tab shows it, other screens read it and ask it to load again after a change. Registered
// for the whole process; cleared when the member leaves. In QML it is the MemberSession singleton.
class VELMORA_APP_EXPORT MemberSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY profileChanged)
    Q_PROPERTY(QString nama READ nama NOTIFY profileChanged)
    // Asset id of the member's photo; empty without one.
    Q_PROPERTY(QString photoId READ photoId NOTIFY profileChanged)

public:
    explicit MemberSession(QObject* parent = nullptr);

    const std::optional<AuthProfile>& profile() const { return m_profile; }
    bool hasProfile() const { return m_profile.has_value(); }
    // The loaded profile's name; empty before the first load.
    QString nama() const;
    QString photoId() const;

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

// The QML face of the registered session; foreign for the reason LibraryContextQml is.
struct VELMORA_APP_EXPORT MemberSessionQml {
    Q_GADGET
    QML_FOREIGN(velmora::MemberSession)
    QML_NAMED_ELEMENT(MemberSession)
    QML_SINGLETON

public:
    // The registered session (registered here when a test has no start-up bindings).
    static MemberSession* create(QQmlEngine*, QJSEngine*);
};

// The registered session, or null when none is (a test without the start-up bindings).
VELMORA_APP_EXPORT MemberSession* memberSession();

} // namespace velmora
