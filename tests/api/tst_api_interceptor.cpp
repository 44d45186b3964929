// The sign-in interceptor against the fake service: bearer, one shared renewal, replays and the
// forced sign-out.
#include "api/api_client.h"
#include "fake_service_fixture.h"
#include "services/shared_preferences_manager.h"

#include <QCoro/QCoroTask>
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
    for (int i = 0; i < calls; ++i) {
        tasks.push_back(apiClient().post(APIParam<Json>{.path = QStringLiteral("/echo"),
                                                        .data = Json{{"call", i}, {"teks", "ü"}}}));
    }
    QList<APIResponse<Json>> out;
    for (auto& task : tasks)
        out.append(co_await task);
    co_return out;
}

QCoro::Task<> clearStoredRefresh() {
    velmora::PrefEntries entries;
    entries.append({QStringLiteral("refresh"), QString()});
    co_await velmora::SharedPreferencesManager::writePrefs(std::move(entries));
}

} // namespace

class TstApiInterceptor : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

private slots:
    void init() {
        fake.reset();
        fake.showRoute(QStringLiteral("/faq"));
        serveEcho(fake.service(), "POST", "/echo");
    }

    void noBearerBeforeSignIn() {
        const auto r = QCoro::waitFor(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QCOMPARE(r.statusCode, std::optional<int>(401));
        QVERIFY(!fake.service().requests().value(0).hasHeader("Authorization"));
        // Nothing to renew with: signed out, the caller gets the 401 and its message.
        QCOMPARE(r.message(), QString("Unauthorized"));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 0);
        QCOMPARE(fake.currentRoute(), QString("/auth-library"));
    }

    void bearerFromStoredToken() {
        const FakeTokens tokens = fake.signIn();
        const auto r = QCoro::waitFor(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QVERIFY(r.data);
        QCOMPARE((*r.data)["member"].get<std::string>(), std::string("anggota-1"));
        QCOMPARE(fake.service().requests().value(0).header("Authorization"),
                 "Bearer " + tokens.accessToken.toUtf8());
    }

    void burstOf401sRenewsOnce() {
        const FakeTokens first = fake.signIn();
        fake.service().auth().expireAccessTokens();
        fake.service().faults().refreshDelayMs = 200; // the others fail while it runs
        const QList<APIResponse<Json>> results = QCoro::waitFor(burst(5));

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
        QVERIFY(QCoro::waitFor(apiClient().post(APIParam<Json>{.path = "/echo"})).data);
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 2);
    }

    void replaySendsSameMultipartBytes() {
        fake.signIn();
        serveEcho(fake.service(), "PATCH", "/auth/foto-profil");
        fake.service().faults().unauthorizedNext = 1;
        MultipartForm form;
        form.addFile("foto", "saya.jpg", "image/jpeg", QByteArray(70000, '\x5A'));
        const auto r = QCoro::waitFor(
            apiClient().patch(APIParam<Json>{.path = "/auth/foto-profil", .data = form}));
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
        auto r = QCoro::waitFor(apiClient().openStream(fake.baseUrl() + "/asset/a"));
        QVERIFY(r.data);
        QCOMPARE(QCoro::waitFor((*r.data)->readAll()).size(), 100000);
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
        // Qt itself resends a request once when its connection closes unanswered.
        QTest::newRow("renewal unreachable") << "drop-refresh"
                                             << "/faq" << 0 << 2;
        QTest::newRow("replay answers 401 again") << "replay-401"
                                                  << "/faq" << 401 << 1;
        QTest::newRow("replay answers 500") << "replay-500"
                                            << "/faq" << 500 << 1;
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
            faults.dropNext = 100; // Qt resends once on its own
        } else if (fault == "replay-401") {
            faults.pathFilter = "/echo";
            faults.unauthorizedNext = 2;
        } else if (fault == "replay-500") {
            fake.service().auth().expireAccessTokens();
            int calls = 0;
            fake.service().route(
                "POST", "/echo",
                [calls](FakeRequest&) mutable {
                    return ++calls == 1 ? FakeResponse::error(401, "Unauthorized")
                                        : FakeResponse::error(500, "Rusak");
                },
                FakeAccess::Open);
        } else if (fault == "no-refresh") {
            QCoro::waitFor(clearStoredRefresh());
            fake.service().auth().expireAccessTokens();
        }
        const auto r = QCoro::waitFor(apiClient().post(APIParam<Json>{.path = "/echo"}));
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

    void renewalWithoutRefreshTokenRemovesIt() {
        fake.signIn();
        fake.service().auth().expireAccessTokens();
        fake.service().faults().refreshOmitsRefreshToken = true;
        QVERIFY(QCoro::waitFor(apiClient().post(APIParam<Json>{.path = "/echo"})).data);
        QVERIFY(fake.storedAccess() && !fake.storedAccess()->isEmpty());
        QVERIFY(!fake.storedRefresh()); // removed
        // The next 401 cannot renew: signed out.
        fake.service().auth().expireAccessTokens();
        const auto r = QCoro::waitFor(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QCOMPARE(r.statusCode, std::optional<int>(401));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 1);
        QCOMPARE(fake.currentRoute(), QString("/auth-library"));
    }

    void unauthorizedFromAnotherOriginIsNotOurs() {
        fake.signIn();
        FakeService other;
        QVERIFY(other.listen(0));
        other.route("GET", "/luar", [](FakeRequest&) { return FakeResponse::error(401, "Bukan"); });
        const auto r =
            QCoro::waitFor(apiClient().get(APIParam<Json>{.path = other.baseUrl() + "/luar"}));
        QCOMPARE(r.statusCode, std::optional<int>(401));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 0);
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(true));
        QCOMPARE(fake.currentRoute(), QString("/faq"));
    }

    void otherFailuresPassUnchanged() {
        fake.signIn();
        fake.service().route("POST", "/echo",
                             [](FakeRequest&) { return FakeResponse::error(403, "Dilarang"); });
        const auto r = QCoro::waitFor(apiClient().post(APIParam<Json>{.path = "/echo"}));
        QCOMPARE(r.statusCode, std::optional<int>(403));
        QCOMPARE(r.message(), QString("Dilarang"));
        QCOMPARE(fake.service().count("POST", "/auth/refresh"), 0);
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(true));
        QCOMPARE(fake.currentRoute(), QString("/faq"));
    }
};

QTEST_MAIN(TstApiInterceptor)
#include "tst_api_interceptor.moc"
