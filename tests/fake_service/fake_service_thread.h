#pragma once

#include "fake_service.h"

#include <QObject>
#include <QThread>

#include <functional>

// A fake service on a thread of its own, as the real service is another process: it sends as
// fast as the client's network thread takes, whatever the client's UI thread is doing.
class FakeServiceThread {
public:
    FakeServiceThread();
    ~FakeServiceThread();
    FakeServiceThread(const FakeServiceThread&) = delete;
    FakeServiceThread& operator=(const FakeServiceThread&) = delete;

    QString baseUrl() const { return m_baseUrl; }
    // Runs `work` on the service's thread and waits for it.
    void with(const std::function<void(FakeService&)>& work);
    FakeStreamReport lastStream();

private:
    QThread m_thread;
    QObject m_context; // lives on m_thread: where the calls run
    FakeService* m_service = nullptr;
    QString m_baseUrl;
};
