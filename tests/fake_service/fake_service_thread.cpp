/*
 * Creates, calls and deletes the service through blocking calls on m_context, so it is only
 * touched on its own thread while callers wait for the result.
 */
#include "fake_service_thread.h"

FakeServiceThread::FakeServiceThread() {
    m_context.moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            // Made here so that its sockets belong to m_thread; the blocking call means m_baseUrl
            // is set before the constructor returns.
            m_service = new FakeService;
            m_service->listen();
            m_baseUrl = m_service->baseUrl();
        },
        Qt::BlockingQueuedConnection);
}

FakeServiceThread::~FakeServiceThread() {
    // Deletion needs the thread's event loop, so it comes before quit().
    QMetaObject::invokeMethod(
        &m_context, [this] { delete m_service; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

// Calling this from the service's own thread would deadlock.
void FakeServiceThread::with(const std::function<void(FakeService&)>& work) {
    QMetaObject::invokeMethod(
        &m_context, [this, &work] { work(*m_service); }, Qt::BlockingQueuedConnection);
}

FakeStreamReport FakeServiceThread::lastStream() {
    FakeStreamReport report;
    with([&report](FakeService& service) { report = service.lastStream(); });
    return report;
}
