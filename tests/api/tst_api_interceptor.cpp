// The sign-in interceptor against the fake service: bearer, one shared renewal, replays and the
// forced sign-out.
#include "wait_task.h"

#include "api/api_client.h"
#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "services/auth_storage.h"
#include "services/json_preference_store.h"
#include "services/keychain_secure_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"
#include "sign_in_hooks.h"
#include "utils/notifier.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QTest>

using wire::Json;

namespace {

// A protected echo: answers with the body it got and the member it saw.
void serveEcho(FakeService& service, const QByteArray& method, const QString& path) {
    service.route(method, path, [](FakeRequest& request) {
        return FakeResponse::result({{"member", request.memberId.value_or(QString())},
                                     {"body", request.body.toStdString()}});
    });
}

QCoro::Task<QList<APIResponse<Json>>> burst(int calls) {
    std::vector<QCoro::Task<APIResponse<Json>>> tasks;
    tasks.reserve(std::size_t(calls));
    for (int i = 0; i < calls; ++i) {
        tasks.push_back(apiClient().post(APIParam<Json>{.path = QStringLiteral("/echo"),
                                                        .data = Json{{"call", i}, {"teks", "ü"}}}));
    }
    QList<APIResponse<Json>> out;
    for (auto& task : tasks)
        out.append(co_await task);
    co_return out;
}

QCoro::Task<> signOutAndInAgain(FakeTokens fresh) {
    co_await velmora::clearAuthStorage();
    co_await velmora::storeSignIn(fresh.accessToken, fresh.refreshToken, {});
}

QCoro::Task<> clearStoredRefresh() {
    velmora::PrefEntries entries;
    entries.append({QStringLiteral("refresh"), QString()});
    co_await velmora::SharedPreferencesManager::writePrefs(std::move(entries));
}

// Another copy of the app: its tokens straight from the keychain it shares with this one.
QCoro::Task<StoredTokens> readCopy(std::shared_ptr<velmora::SecureStore> store) {
    std::optional<QString> access = co_await store->read(QStringLiteral("access"));
    std::optional<QString> refresh = co_await store->read(QStringLiteral("refresh"));
    co_return StoredTokens{std::move(access), std::move(refresh)};
}

QCoro::Task<TokenWrite> writeCopy(std::shared_ptr<velmora::SecureStore> store,
                                  std::optional<QString> access, std::optional<QString> refresh) {
    co_await store->write(QStringLiteral("access"), access.value_or(QString()));
    co_await store->write(QStringLiteral("refresh"), refresh.value_or(QString()));
    co_return TokenWrite::Stored;
}

} // namespace

// The keychain's place in the tests, counting how often it is read.
class CountingSecureStore final : public velmora::MemorySecureStore {
public:
    int reads = 0;
    QCoro::Task<std::optional<QString>> read(QString key) override {
        ++reads;
        return MemorySecureStore::read(std::move(key));
    }
};

class TstApiInterceptor : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    QTemporaryDir dir;

private Q_SLOTS:
    void init() {
        fake.reset();
        fake.showRoute(QStringLiteral("/faq"));
        serveEcho(fake.service(), "POST", "/echo");
    }

    // A call that needs the member is never sent while no token is stored: whatever screen
    // still asks after a session ended (or before one began), the member is sent to sign in and
    // the caller gets a 401. A public call goes without a bearer.
    void noTokenNoProtectedRequest_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("never signed in") << "never";
        QTest::newRow("signed out") << "signed out";
        QTest::newRow("signed in with an empty token") << "empty";
    }
    void noTokenNoProtectedRequest() {
        QFETCH(QString, state);
        if (state == "signed out") {
            fake.signIn();
            waitTask(velmora::clearAuthStorage());
        } else if (state == "empty") {
            waitTask(velmora::storeSignIn(QString(), QStringLiteral("pembaruan"), {}));
        }
        const auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QCOMPARE(r.statusCode, std::optional<int>(401));
        QCOMPARE(r.message(), QString("Unauthorized"));
        QCOMPARE(fake.service().requests().size(), 0);
        QCOMPARE(fake.currentRoute(), QString("/auth-library"));
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(false));

        fake.showRoute(QStringLiteral("/faq"));
        const auto open =
            waitTask(apiClient().get(APIParam<Json>{.path = "/faq", .publicCall = true}));
        QVERIFY2(open.data, qPrintable(open.message()));
        QCOMPARE(fake.service().requests().size(), 1);
        QVERIFY(!fake.service().requests().value(0).hasHeader("Authorization"));
        QCOMPARE(fake.currentRoute(), QString("/faq"));
    }

    // A keychain that cannot be read now says nothing about the sign-in: the call is not sent
    // and the member stays signed in.
    void unreadableTokensAreNoSignOut() {
        auto secure = std::make_shared<velmora::MemorySecureStore>();
        velmora::SharedPreferencesManager::useStores(
            std::make_shared<velmora::JsonPreferenceStore>(dir.filePath("prefs.json")), secure);
        fake.signIn();
        // A new run whose keychain is locked.
        velmora::SharedPreferencesManager::useStores(
            std::make_shared<velmora::JsonPreferenceStore>(dir.filePath("prefs.json")), secure);
        secure->setFailure(velmora::SecureStoreError::Kind::AccessDenied);
        const auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        secure->setFailure(std::nullopt);
        QVERIFY(r.isConnectionError());
        QCOMPARE(fake.service().requests().size(), 0);
        QCOMPARE(fake.currentRoute(), QString("/faq"));
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(true));
        QVERIFY(waitTask(apiClient().post(APIParam<Json>{.path = "/echo"})).data);
    }

    void bearerFromStoredToken() {
        const FakeTokens tokens = fake.signIn();
        const auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QVERIFY(r.data);
        QCOMPARE((*r.data)["member"].get<std::string>(), std::string("anggota-1"));
        QCOMPARE(fake.service().requests().value(0).header("Authorization"),
                 "Bearer " + tokens.accessToken.toUtf8());
    }

    void burstOf401sRenewsOnce() {
        const FakeTokens first = fake.signIn();
        fake.service().auth().expireAccessTokens();
        fake.service().faults().refreshDelayMs = 200; // the others fail while it runs
        const QList<APIResponse<Json>> results = waitTask(burst(5));

        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 1);
        QCOMPARE(fake.service().count("POST", "/echo"), 10); // each call once, replayed once
        for (int i = 0; i < results.size(); ++i) {
            QVERIFY2(results[i].data, qPrintable(results[i].message()));
            QCOMPARE(results[i].statusCode, std::optional<int>(200));
            // The replay carried the same body bytes.
            QCOMPARE((*results[i].data)["body"].get<std::string>(),
                     Json({{"call", i}, {"teks", "ü"}}).dump());
        }
        // The renewal carried the stored refresh token and the expired bearer.
        const FakeRequest renewal = fake.service().requests("POST", "/auth/refresh").value(0);
        QCOMPARE(renewal.json().dump(), Json({{"refreshToken", first.refreshToken}}).dump());
        QCOMPARE(renewal.header("Authorization"), "Bearer " + first.accessToken.toUtf8());
        QCOMPARE(renewal.header("Content-Type"), QByteArray("application/json"));
        // New tokens stored; still signed in; replays went out with the new bearer.
        QVERIFY(fake.storedAccess() != std::optional<QString>(first.accessToken));
        QVERIFY(fake.storedRefresh() != std::optional<QString>(first.refreshToken));
        const auto echoes = fake.service().requests("POST", "/echo");
        QCOMPARE(echoes.last().header("Authorization"), "Bearer " + fake.storedAccess()->toUtf8());
        QCOMPARE(fake.currentRoute(), QString("/faq"));

        // A 401 after that renewal ended starts a new one.
        fake.service().auth().expireAccessTokens();
        QVERIFY(waitTask(apiClient().post(APIParam<Json>{.path = "/echo"})).data);
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 2);
    }

    void replaySendsSameMultipartBytes() {
        fake.signIn();
        serveEcho(fake.service(), "PATCH", "/auth/foto-profil");
        fake.service().faults().unauthorizedNext = 1;
        MultipartForm form;
        form.addFile("foto", "saya.jpg", "image/jpeg", QByteArray(70000, '\x5A'));
        const auto r =
            waitTask(apiClient().patch(APIParam<Json>{.path = "/auth/foto-profil", .data = form}));
        QVERIFY(r.data);
        const auto sent = fake.service().requests("PATCH", "/auth/foto-profil");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].body, sent[0].body);
        QCOMPARE(sent[1].body, form.toBytes());
        QCOMPARE(sent[1].header("Content-Type"), form.contentType());
    }

    void replayOfStreamStaysStreamed() {
        fake.signIn();
        fake.service().route("GET", "/asset/:id", [](FakeRequest&) {
            return FakeResponse::stream(100000,
                                        [](qint64, qint64 max) { return QByteArray(max, 'b'); });
        });
        fake.service().faults().unauthorizedNext = 1;
        auto r = waitTask(apiClient().openStream(fake.baseUrl() + "/asset/a"));
        QVERIFY(r.data);
        QCOMPARE(waitTask((*r.data)->readAll()).size(), 100000);
        QCOMPARE(fake.service().count("GET", "/asset/a"), 2);
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 1);
    }

    void signOut_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("shownRoute");
        QTest::addColumn<int>("callerStatus");
        QTest::addColumn<int>("renewals");
        QTest::newRow("renewal refused") << "refuse"
                                         << "/faq" << 401 << 1;
        QTest::newRow("renewal refused on sign-in screen") << "refuse"
                                                           << "/auth-user" << 401 << 1;
        // The renewal is a POST: a dropped connection never sends it twice.
        QTest::newRow("renewal unreachable") << "drop-refresh"
                                             << "/faq" << 0 << 1;
        QTest::newRow("replay answers 401 again") << "replay-401"
                                                  << "/faq" << 401 << 1;
        QTest::newRow("no refresh token") << "no-refresh"
                                          << "/peminat" << 401 << 0;
    }
    void signOut() {
        QFETCH(QString, fault);
        QFETCH(QString, shownRoute);
        QFETCH(int, callerStatus);
        QFETCH(int, renewals);
        fake.signIn();
        fake.showRoute(shownRoute);
        FakeFaults& faults = fake.service().faults();
        if (fault == "refuse") {
            fake.service().auth().expireAccessTokens();
            faults.refuseRefresh = true;
        } else if (fault == "drop-refresh") {
            fake.service().auth().expireAccessTokens();
            faults.pathFilter = "/auth/refresh";
            faults.dropNext = 100;
        } else if (fault == "replay-401") {
            faults.pathFilter = "/echo";
            faults.unauthorizedNext = 2;
        } else if (fault == "no-refresh") {
            waitTask(clearStoredRefresh());
            fake.service().auth().expireAccessTokens();
        }
        const auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QVERIFY(!r.data);
        if (callerStatus == 0)
            QVERIFY(r.isConnectionError());
        else
            QCOMPARE(r.statusCode, std::optional<int>(callerStatus));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), renewals);
        // Signed out locally; navigated only when no sign-in screen is shown.
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(false));
        QCOMPARE(fake.storedAccess(), std::optional<QString>(QString()));
        QCOMPARE(fake.storedRefresh(), std::optional<QString>(QString()));
        const bool signInShown = shownRoute != "/faq";
        QCOMPARE(fake.currentRoute(), signInShown ? shownRoute : QString("/auth-library"));
    }

    // After a renewal, the replay's answer is the call's own, whatever it is: only a 401 on the
    // replay ends the session.
    void replayFailureIsTheCallsAnswer_data() {
        QTest::addColumn<int>("replayStatus"); // 0: the connection drops
        QTest::newRow("not found") << 404;
        QTest::newRow("access check") << 403;
        QTest::newRow("server error") << 500;
        QTest::newRow("connection dropped") << 0;
    }
    void replayFailureIsTheCallsAnswer() {
        QFETCH(int, replayStatus);
        fake.signIn();
        fake.service().auth().expireAccessTokens();
        int calls = 0;
        fake.service().route(
            "POST", "/echo",
            [calls, replayStatus](FakeRequest&) mutable {
                if (++calls == 1)
                    return FakeResponse::error(401, "Unauthorized");
                return replayStatus == 0 ? FakeResponse::drop()
                                         : FakeResponse::error(replayStatus, "Bukan koleksi Anda");
            },
            FakeAccess::Open);
        const auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QVERIFY(!r.data);
        if (replayStatus == 0) {
            QVERIFY(r.isConnectionError());
        } else {
            QCOMPARE(r.statusCode, std::optional<int>(replayStatus));
            QCOMPARE(r.message(), QString("Bukan koleksi Anda"));
        }
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 1);
        // Still signed in with the renewed tokens, still on the same screen.
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(true));
        QVERIFY(fake.storedAccess() && !fake.storedAccess()->isEmpty());
        QCOMPARE(fake.currentRoute(), QString("/faq"));
    }

    // A refused renewal gives every waiting caller the same answer, body included.
    void failedRenewalAnswersEveryWaiter() {
        fake.signIn();
        fake.service().auth().expireAccessTokens();
        fake.service().faults().refuseRefresh = true;
        fake.service().faults().refreshDelayMs = 200;
        const QList<APIResponse<Json>> results = waitTask(burst(3));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 1);
        for (const auto& r : results) {
            QCOMPARE(r.statusCode, std::optional<int>(401));
            QVERIFY2(!r.message().isEmpty(), "the renewal's body reaches every caller");
            QCOMPARE(r.message(), results.first().message());
        }
        QCOMPARE(fake.currentRoute(), QString("/auth-library"));
    }

    // A 401 that arrives after the renewal ended, for a request sent with the replaced token, is
    // replayed with the new token instead of renewing again.
    void lateUnauthorizedForReplacedTokenIsReplayed() {
        fake.signIn();
        serveEcho(fake.service(), "POST", "/lambat");
        fake.service().auth().expireAccessTokens();
        fake.service().faults().pathFilter = "/lambat";
        fake.service().faults().delayMs = 400; // its 401 comes after the renewal is over
        const auto both = []() -> QCoro::Task<QList<APIResponse<Json>>> {
            auto slow = apiClient().post(APIParam<Json>{.path = QStringLiteral("/lambat")});
            auto fast = apiClient().post(APIParam<Json>{.path = QStringLiteral("/echo")});
            QList<APIResponse<Json>> out;
            out.append(co_await fast);
            out.append(co_await slow);
            co_return out;
        };
        const QList<APIResponse<Json>> results = waitTask(both());
        for (const auto& r : results)
            QVERIFY2(r.data, qPrintable(r.message()));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 1);
        QCOMPARE(fake.service().count("POST", "/lambat"), 2);
        QCOMPARE(fake.service().requests("POST", "/lambat").last().header("Authorization"),
                 "Bearer " + fake.storedAccess()->toUtf8());
    }

    // A renewal overtaken by a sign-out and a new sign-in stores nothing and does not end the new
    // session.
    void renewalOvertakenBySignOutKeepsNewSession() {
        FakeService& service = fake.service();
        fake.signIn();
        service.auth().expireAccessTokens();
        const FakeTokens fresh =
            service.auth().issueTokens(QString::fromUtf8(fake_sample::kMemberId));
        // The member signs out and in again while the renewal is on its way: started when the
        // service takes the renewal, before its answer can reach the client.
        std::optional<QCoro::Task<>> relogin;
        service.route(
            "POST", "/auth/refresh",
            [&service, &relogin, fresh](FakeRequest& request) {
                relogin.emplace(signOutAndInAgain(fresh));
                const auto renewed = service.auth().renew(
                    QString::fromStdString(request.json().value("refreshToken", std::string())));
                if (!renewed)
                    return FakeResponse::error(401, "Refresh token tidak valid");
                return FakeResponse::result({{"token",
                                              {{"accessToken", renewed->accessToken},
                                               {"refreshToken", renewed->refreshToken}}}});
            },
            FakeAccess::Open);

        const auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QVERIFY(relogin);
        waitTask(std::move(*relogin));
        QCOMPARE(r.statusCode, std::optional<int>(401)); // the old session's call
        QCOMPARE(service.count("POST", "/auth/refresh"), 1);
        QCOMPARE(fake.storedAccess(), std::optional<QString>(fresh.accessToken));
        QCOMPARE(fake.storedRefresh(), std::optional<QString>(fresh.refreshToken));
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(true));
        QCOMPARE(fake.currentRoute(), QString("/faq"));
        QCOMPARE(service.count("POST", "/echo"), 1); // not replayed
    }

    // A keychain that fails while the renewed tokens are stored ends the session; the renewal
    // does not stay pending, so a later 401 renews again.
    // Renewed tokens that the keychain refuses are no reason to end a session the service has
    // just renewed: the call is answered, the member is told, the tokens live on in memory, and
    // the next renewal stores its pair once the keychain takes it again.
    void renewalThatCannotStoreKeepsTheSession() {
        auto secure = std::make_shared<velmora::MemorySecureStore>();
        velmora::SharedPreferencesManager::useStores(
            std::make_shared<velmora::JsonPreferenceStore>(dir.filePath("prefs.json")), secure);
        const FakeTokens first = fake.signIn();
        velmora::Notifier::instance()->dismiss();
        fake.service().auth().expireAccessTokens();
        secure->setFailure(velmora::SecureStoreError::Kind::AccessDenied);
        auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QVERIFY2(r.data, qPrintable(r.message()));
        QVERIFY(!apiClient().interceptor().isRefreshing());
        QCOMPARE(fake.currentRoute(), QString("/faq"));
        QTRY_COMPARE(velmora::Notifier::instance()->message(), velmora::renewalUnsavedText());
        const std::optional<QString> renewed = fake.storedRefresh();
        QVERIFY(renewed && *renewed != first.refreshToken);
        QCOMPARE(secure->values().value("refresh"), first.refreshToken); // the keychain lags
        // Later calls go on with the renewed pair from memory.
        QVERIFY(waitTask(apiClient().post(APIParam<Json>{.path = "/echo"})).data);

        secure->setFailure(std::nullopt);
        fake.service().auth().expireAccessTokens();
        r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QVERIFY2(r.data, qPrintable(r.message()));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 2);
        QCOMPARE(fake.currentRoute(), QString("/faq"));
        QCOMPARE(std::optional<QString>(secure->values().value("refresh")), fake.storedRefresh());
        QCOMPARE(std::optional<QString>(secure->values().value("access")), fake.storedAccess());
        QVERIFY(secure->values().value("refresh") != *renewed);
    }

    // Two copies of the app on one keychain: the other copy renews first and spends the refresh
    // token this one holds in memory. The refused renewal is tried once more with the pair the
    // other copy stored, and both stay signed in; a refresh token the service has really
    // revoked still ends the session.
    void twoCopiesShareOneRenewal_data() {
        QTest::addColumn<bool>("otherCopyRenews");
        QTest::addColumn<bool>("staysSignedIn");
        QTest::addColumn<int>("renewalsOfThisCopy");
        QTest::newRow("the other copy renewed first") << true << true << 2;
        QTest::newRow("the service ended the sign-in") << false << false << 1;
    }
    void twoCopiesShareOneRenewal() {
        if (qEnvironmentVariable("VELMORA_KEYRING") != QLatin1String("running"))
            QSKIP("needs a Secret Service: run through scripts/ctest-with-keyring.sh");
        QFETCH(bool, otherCopyRenews);
        QFETCH(bool, staysSignedIn);
        QFETCH(int, renewalsOfThisCopy);
        const QString service = QStringLiteral("com.halvern.velmora.test.copies");
        const auto keychain = [&] {
            return std::make_shared<velmora::KeychainSecureStore>(service);
        };
        // This copy: the app's own client and storage, over the keychain.
        velmora::SharedPreferencesManager::useStores(
            std::make_shared<velmora::JsonPreferenceStore>(dir.filePath("copies.json")),
            keychain());
        fake.signIn();
        QVERIFY(waitTask(apiClient().post(APIParam<Json>{.path = "/echo"})).data); // in memory
        fake.service().auth().expireAccessTokens();

        if (otherCopyRenews) {
            // The other copy: a client of its own that reads and writes the same keychain.
            const std::shared_ptr<velmora::KeychainSecureStore> store = keychain();
            APIClient other;
            other.setBaseUrl(fake.baseUrl());
            ApiAuthHooks hooks;
            hooks.readTokens = [store] { return readCopy(store); };
            hooks.writeTokens = [store](quint64, std::optional<QString> access,
                                        std::optional<QString> refresh) {
                return writeCopy(store, std::move(access), std::move(refresh));
            };
            other.setAuthHooks(hooks);
            const auto r = waitTask(other.post(APIParam<Json>{.path = "/echo"}));
            QVERIFY2(r.data, qPrintable(r.message()));
            QCOMPARE(fake.service().count("POST", "/auth/refresh"), 1);
        } else {
            fake.service().auth().signOut(QString::fromUtf8(fake_sample::kMemberId));
        }
        const int before = fake.service().count("POST", "/auth/refresh");

        const auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QCOMPARE(bool(r.data), staysSignedIn);
        QCOMPARE(fake.service().count("POST", "/auth/refresh") - before, renewalsOfThisCopy);
        QCOMPARE(fake.currentRoute(), staysSignedIn ? QString("/faq") : QString("/auth-library"));

        // The next start reads the keychain: signed in with a pair that works, or signed out.
        velmora::SharedPreferencesManager::useStores(
            std::make_shared<velmora::JsonPreferenceStore>(dir.filePath("copies.json")),
            keychain());
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(staysSignedIn));
        if (staysSignedIn)
            QVERIFY(waitTask(apiClient().post(APIParam<Json>{.path = "/echo"})).data);
        const std::shared_ptr<velmora::KeychainSecureStore> store = keychain();
        waitTask(store->remove("access"));
        waitTask(store->remove("refresh"));
    }

    // The tokens live in memory: a request's bearer costs no keychain call, neither after a
    // sign-in nor after the first read of a run.
    void bearerLookupSkipsKeychain() {
        auto secure = std::make_shared<CountingSecureStore>();
        const auto useCounting = [&] {
            velmora::SharedPreferencesManager::useStores(
                std::make_shared<velmora::JsonPreferenceStore>(dir.filePath("prefs.json")), secure);
        };
        useCounting();
        fake.signIn();
        secure->reads = 0;
        for (int i = 0; i < 3; ++i)
            QVERIFY(waitTask(apiClient().post(APIParam<Json>{.path = "/echo"})).data);
        QCOMPARE(secure->reads, 0);

        // A new run: loaded once from the keychain, then from memory.
        useCounting();
        for (int i = 0; i < 3; ++i)
            QVERIFY(waitTask(apiClient().post(APIParam<Json>{.path = "/echo"})).data);
        QCOMPARE(secure->reads, 2); // "access" and "refresh", once each

        // A renewal writes through: the replay's bearer is the new token, with no read.
        fake.service().auth().expireAccessTokens();
        secure->reads = 0;
        QVERIFY(waitTask(apiClient().post(APIParam<Json>{.path = "/echo"})).data);
        QCOMPARE(secure->reads, 0);
        QCOMPARE(secure->values().value("access"), *fake.storedAccess());

        // A keychain that fails is still reported as it was: not cached, asked again.
        useCounting();
        secure->setFailure(velmora::SecureStoreError::Kind::Unavailable);
        // (QCoro::waitFor never returns when the task throws; waitTask rethrows.)
        QVERIFY_THROWS_EXCEPTION(velmora::SecureStoreError, waitTask(velmora::getTokens()));
        QVERIFY_THROWS_EXCEPTION(velmora::SecureStoreError, waitTask(velmora::getTokens()));
        secure->setFailure(std::nullopt);
    }

    void renewalWithoutRefreshTokenRemovesIt() {
        fake.signIn();
        fake.service().auth().expireAccessTokens();
        fake.service().faults().refreshOmitsRefreshToken = true;
        QVERIFY(waitTask(apiClient().post(APIParam<Json>{.path = "/echo"})).data);
        QVERIFY(fake.storedAccess() && !fake.storedAccess()->isEmpty());
        QVERIFY(!fake.storedRefresh()); // removed
        // The next 401 cannot renew: signed out.
        fake.service().auth().expireAccessTokens();
        const auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QCOMPARE(r.statusCode, std::optional<int>(401));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 1);
        QCOMPARE(fake.currentRoute(), QString("/auth-library"));
    }

    void unauthorizedFromAnotherOriginIsNotOurs() {
        fake.signIn();
        FakeService other;
        QVERIFY(other.listen(0));
        other.route("GET", "/luar", [](FakeRequest&) { return FakeResponse::error(401, "Bukan"); });
        const auto r = waitTask(apiClient().get(APIParam<Json>{.path = other.baseUrl() + "/luar"}));
        QCOMPARE(r.statusCode, std::optional<int>(401));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 0);
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(true));
        QCOMPARE(fake.currentRoute(), QString("/faq"));
    }

    void otherFailuresPassUnchanged() {
        fake.signIn();
        fake.service().route("POST", "/echo",
                             [](FakeRequest&) { return FakeResponse::error(403, "Dilarang"); });
        const auto r = waitTask(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QCOMPARE(r.statusCode, std::optional<int>(403));
        QCOMPARE(r.message(), QString("Dilarang"));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 0);
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(true));
        QCOMPARE(fake.currentRoute(), QString("/faq"));
    }
};

QTEST_MAIN(TstApiInterceptor)
#include "tst_api_interceptor.moc"
