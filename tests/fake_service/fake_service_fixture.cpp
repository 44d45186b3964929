/*
 * Ties the real client to a fake service for a test. The constructor starts the service once, and
 * reset() then gives it fresh data, gives the preference manager empty stores and points the
 * client at the service's address. signIn() and the stored...() readers go through the same
 * SharedPreferencesManager as the client, so a test sees the tokens the client sees.
 */
#include "fake_service_fixture.h"
#include "wait_task.h"

#include "api/api_client.h"
#include "fake_sample_data.h"
#include "routes/navigator.h"
#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"
#include "sign_in_hooks.h"

#include <QCoro/QCoroTask>

#include <stdexcept>

FakeServiceFixture::FakeServiceFixture(std::chrono::milliseconds timeout)
    : m_service(std::make_unique<FakeService>()), m_timeout(timeout) {
    // Port 0 lets the system pick a free port. Listening must come before reset(), which reads the
    // port through baseUrl().
    if (!m_service->listen(0))
        throw std::runtime_error("fake service: cannot listen on 127.0.0.1");
    reset();
}

FakeServiceFixture::~FakeServiceFixture() = default;

void FakeServiceFixture::useFreshStores() {
    // Replacing the QTemporaryDir deletes the previous folder along with its preference file, so
    // nothing stored by one test reaches the next.
    m_dir = std::make_unique<QTemporaryDir>();
    velmora::SharedPreferencesManager::useStores(std::make_shared<velmora::JsonPreferenceStore>(
                                                     m_dir->filePath(QStringLiteral("prefs.json"))),
                                                 std::make_shared<velmora::MemorySecureStore>());
}

void FakeServiceFixture::reset() {
    m_service->reset();
    useFreshStores();
    APIClient& client = apiClient();
    client.setBaseUrl(m_service->baseUrl());
    client.setTimeouts(m_timeout, m_timeout);
    velmora::installSignInHooks();
}

FakeTokens FakeServiceFixture::signIn(const QString& memberId) {
    const QString id = memberId.isEmpty() ? QString::fromUtf8(fake_sample::kMemberId) : memberId;
    // Tokens are issued directly, without a request, so the service's log shows no login. They
    // belong to the current FakeAuth, which the next reset() replaces.
    const FakeTokens tokens = m_service->auth().issueTokens(id);
    velmora::PrefEntries entries;
    entries.append({QStringLiteral("isLogin"), true});
    entries.append({QStringLiteral("access"), tokens.accessToken});
    entries.append({QStringLiteral("refresh"), tokens.refreshToken});
    waitTask(velmora::SharedPreferencesManager::writePrefs(std::move(entries)));
    return tokens;
}

std::optional<QString> FakeServiceFixture::storedAccess() const {
    return waitTask(velmora::SharedPreferencesManager::readPref<QString>(QStringLiteral("access")));
}

std::optional<QString> FakeServiceFixture::storedRefresh() const {
    return waitTask(
        velmora::SharedPreferencesManager::readPref<QString>(QStringLiteral("refresh")));
}

std::optional<bool> FakeServiceFixture::storedIsLogin() const {
    return waitTask(velmora::SharedPreferencesManager::readPref<bool>(QStringLiteral("isLogin")));
}

QString FakeServiceFixture::currentRoute() const {
    return velmora::Navigator::global().currentRoute();
}

void FakeServiceFixture::showRoute(const QString& route) {
    velmora::Navigator::global().offAllNamed(route);
}
