/*
 * Runs one body call per chunk index on a dedicated thread pool that is created on first use.
 */
#include "storage/chunk_pool.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>
#include <vector>

namespace {

QThreadPool& cipherPool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(QThread::idealThreadCount());
        p->setExpiryTimeout(5000);
        return p;
    }();
    return *pool;
}

} // namespace

void spreadChunks(qsizetype count, const std::function<void(qsizetype)>& body) {
    // blockingMap needs a sequence to walk, so a count of 3 becomes 0, 1, 2.
    std::vector<qsizetype> indices(static_cast<size_t>(count));
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(&cipherPool(), indices, [&body](qsizetype i) { body(i); });
}
