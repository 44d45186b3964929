/*
 * Reads a sealed file through one descriptor held from construction to destruction. The
 * constructor takes the size and header, then open passes a positioned reader to vlb::openChunks.
 * A rename over the path in between does no harm, as the descriptor still refers to the old file.
 */
#include "storage/sealed_file.h"

#include "storage/storage_errors.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// pread takes its own offset and leaves the shared file position alone, so threads can read
// through one descriptor at once.
void readFully(int fd, const QString& path, char* into, qsizetype length, qint64 offset) {
    qsizetype done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, into + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            throw StorageFileError(path, QStringLiteral("file ended early"),
                                   StorageFileError::Kind::ShortRead);
        if (n < 0)
            throw StorageFileError::fromErrno(path, errno);
        done += n;
    }
}

} // namespace

SealedFile::SealedFile(const QString& path) : m_path(path) {
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        throw StorageFileError::fromErrno(path, errno);
    try {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0)
            throw StorageFileError::fromErrno(path, errno);
        m_size = qint64(info.st_size);
        m_head.resize(std::min<qint64>(m_size, vlb::kHeaderSize));
        readFully(m_fd, m_path, m_head.data(), m_head.size(), 0);
    } catch (...) {
        ::close(m_fd);
        throw;
    }
}

SealedFile::~SealedFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray SealedFile::open(const QByteArray& key, const vlb::ParallelFor& parallelFor) const {
    auto read = [fd = m_fd, path = m_path](qint64 offset, qsizetype length) -> const char* {
        // One buffer per thread, reused between chunks: a returned pointer holds only until the
        // same thread reads again.
        thread_local QByteArray buffer;
        if (buffer.size() < length)
            buffer.resize(length);
        readFully(fd, path, buffer.data(), length, offset);
        return buffer.constData();
    };
    return vlb::openChunks(key, m_head, m_size, read, parallelFor);
}
