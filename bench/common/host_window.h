#pragma once

// The host program's window as a member sees it: the app's entry routine in a QQuickWindow of
// 1280 x 800, the sample member signed in to the sample library, against the fake service. The
// service runs on a thread of its own, so what serving costs is not counted on the window's
// thread; everything that touches it goes through ServiceThread::run.

#include "fake_sample_data.h"
#include "fake_service.h"
#include "wait_task.h"

#include "api/api_client.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"
#include "velmora_app.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace bench {

// The fake service on 127.0.0.1, living on its own thread.
class ServiceThread {
public:
    ServiceThread() {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([](FakeService&) {}); // makes the service on its thread
    }
    ~ServiceThread() {
        QMetaObject::invokeMethod(
            &m_context, [this] { m_service.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    // Runs `step` on the service's thread and waits for it.
    void run(const std::function<void(FakeService&)>& step) {
        QMetaObject::invokeMethod(
            &m_context,
            [this, &step] {
                if (!m_service) {
                    m_service = std::make_unique<FakeService>();
                    m_service->listen();
                }
                step(*m_service);
            },
            Qt::BlockingQueuedConnection);
    }

    QString baseUrl() {
        QString url;
        run([&url](FakeService& service) { url = service.baseUrl(); });
        return url;
    }

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<FakeService> m_service;
};

// The app started as the host starts it, over stores and folders of its own, on the shell ("/").
class HostWindow {
public:
    explicit HostWindow(ServiceThread& service) {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8());
        apiClient().setBaseUrl(service.baseUrl());
        velmora::SharedPreferencesManager::useStores(
            std::make_shared<velmora::JsonPreferenceStore>(
                m_home.filePath(QStringLiteral("prefs.json"))),
            std::make_shared<velmora::MemorySecureStore>());
        FakeTokens tokens;
        service.run([&tokens](FakeService& fake) {
            tokens = fake.auth().issueTokens(QString::fromLatin1(fake_sample::kMemberId));
        });
        waitTask(velmora::SharedPreferencesManager::writePrefs(
            {{QStringLiteral("isLogin"), true},
             {QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)},
             {QStringLiteral("idPerpustakaan"), QString::fromLatin1(fake_sample::kLibraryId)},
             {QStringLiteral("access"), tokens.accessToken},
             {QStringLiteral("refresh"), tokens.refreshToken}}));
        m_window->resize(1280, 800);
        m_window->show();
        m_started = velmora::appMain(*m_engine, *m_window);
    }
    ~HostWindow() {
        // What the app registered for the whole run goes with it, as it does in the host.
        m_window.reset();
        m_engine.reset();
        velmora::Registry::global().clear();
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    bool started() const { return m_started; }
    QQuickWindow& window() { return *m_window; }

    // Whether the shell is the only route within `limitMs`.
    bool reachedHome(int limitMs = 30000) {
        return waitUntil(
            [] { return velmora::Navigator::global().routeNames() == QStringList{"/"}; }, limitMs);
    }

    // Runs the event loop until `done` holds (true) or `limitMs` have passed (false).
    static bool waitUntil(const std::function<bool()>& done, int limitMs) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > limitMs)
                return false;
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

    // The first visible item with this object name under `from` (the window's content item by
    // default), or nullptr.
    QQuickItem* find(const QString& name, QQuickItem* from = nullptr) const {
        QQuickItem* root = from ? from : m_window->contentItem();
        if (root->objectName() == name && root->isVisible())
            return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = find(name, child))
                return found;
        }
        return nullptr;
    }

private:
    QTemporaryDir m_home;
    std::unique_ptr<QQmlEngine> m_engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> m_window = std::make_unique<QQuickWindow>();
    bool m_started = false;
};

} // namespace bench
