/*
 * Holds the member's profile and refreshes it from the service. reload passes a successful answer
 * to setProfile, which stores it and signals, while clear also raises a generation counter that
 * tells waiting reloads their answer is out of date.
 */
#include "session/member_session.h"

#include "api/auth/data/auth_profile.h"
#include "routes/registry.h"
#include "routes/registry_qml.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/while_alive.h"

namespace velmora {

MemberSession::MemberSession(QObject* parent) : QObject(parent) {}

MemberSession* MemberSessionQml::create(QQmlEngine*, QJSEngine*) {
    return registeredSingleton<MemberSession>();
}

QString MemberSession::nama() const {
    return m_profile ? m_profile->nama.value_or(QString()) : QString();
}

QString MemberSession::photoId() const {
    return m_profile ? m_profile->assetFotoProfilId.value_or(QString()) : QString();
}

QCoro::Task<> MemberSession::reload() {
    const quint64 generation = m_generation;
    const auto answered = co_await whileAlive(this, authProfile());
    // For example, a reload that began at generation 0 finds 1 after one clear() and stops, so the
    // profile of a member who has left does not come back.
    if (!answered || generation != m_generation)
        co_return;
    const auto& response = *answered;
    if (response.data) {
        setProfile(*response.data);
    } else if (response.isConnectionError()) {
        showSnackbarGagal(response.noAnswerText(QStringLiteral("Terjadi kesalahan koneksi")));
    } else {
        showSnackbarGagal(response.message(),
                          QStringLiteral("Error %1").arg(response.statusCode.value_or(0)));
    }
}

void MemberSession::load() {
    startDetached(reload(), "Profile load");
}

void MemberSession::setProfile(std::optional<AuthProfile> profile) {
    // Clearing an already empty profile sends no signal; replacing one profile by another does,
    // even if the two are equal.
    if (!m_profile && !profile)
        return;
    m_profile = std::move(profile);
    Q_EMIT profileChanged();
}

void MemberSession::clear() {
    // Raised even when no profile is held, because a first load may still be out. It comes before
    // the signal, so a reload started by a listener takes the new number and is kept.
    ++m_generation;
    setProfile(std::nullopt);
}

MemberSession* memberSession() {
    Registry& registry = Registry::global();
    return registry.isRegistered<MemberSession>() ? &registry.find<MemberSession>() : nullptr;
}

} // namespace velmora
