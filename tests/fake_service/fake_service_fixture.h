#pragma once

#include "fake_service.h"
#include "wait_task.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

// For QtTest cases that drive the real client against the fake service:
//
//   class TstWishlist : public QObject {
//       Q_OBJECT
//       FakeServiceFixture fake;               // starts the service, points apiClient() at it
//   private Q_SLOTS:
//       void init() { fake.reset(); }           // sample data, empty log, no faults, signed out
//       void lists() {
//           fake.signIn();                      // the sample member's tokens in the stores
//           auto r = waitTask(getAllWishlist(...));
//           QCOMPARE(fake.service().count("GET", "/wishlist/x"), 1);
//       }
//   };
//
// The client keeps its real sign-in hooks: tokens go through SharedPreferencesManager (over a
// preference file in a temporary folder and an in-memory secure store), sign-outs through the
// application's navigator.
class FakeServiceFixture {
public:
    explicit FakeServiceFixture(
        std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));
    ~FakeServiceFixture();

    FakeService& service() { return *m_service; }
    QString baseUrl() const { return m_service->baseUrl(); }

    // Back to a clean state; call from init().
    void reset();

    // Issues tokens to a member and stores them as sign-in would ("isLogin", "access", "refresh").
    FakeTokens signIn(const QString& memberId = QString());
    // What the stores hold now.
    std::optional<QString> storedAccess() const;
    std::optional<QString> storedRefresh() const;
    std::optional<bool> storedIsLogin() const;

    // The navigator's current route, and a way to show one.
    QString currentRoute() const;
    void showRoute(const QString& route);

private:
    void useFreshStores();

    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::chrono::milliseconds m_timeout;
};
