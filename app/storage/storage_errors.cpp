/*
 * Each failure's text is composed once, at construction, so what() only hands out a stored string.
 */
#include "storage/storage_errors.h"

#include <cerrno>
#include <cstring>

// m_message is declared before m_text and so is already filled when the text is formatted from it;
// swapping the two members would read it too early.
BookIntegrityException::BookIntegrityException(QString message)
    : m_message(std::move(message)),
      m_text(QStringLiteral("BookIntegrityException: %1").arg(m_message).toStdString()) {}

StorageFileError::StorageFileError(const QString& path, const QString& reason, Kind kind)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString()), m_path(path),
      m_kind(kind) {}

StorageFileError StorageFileError::fromErrno(const QString& path, int error) {
    // The kind decides whether a copy survives: Missing counts as lost, while something like
    // EMFILE or EACCES lands in Other and the copy is kept.
    const Kind kind = error == ENOENT || error == ENOTDIR ? Kind::Missing : Kind::Other;
    return StorageFileError(path, QString::fromLocal8Bit(strerror(error)), kind);
}

InvalidBookIdError::InvalidBookIdError(const QString& reason)
    : std::invalid_argument(reason.toStdString()) {}

// clang-tidy 14 takes the moved std::exception_ptr for an exception built and not thrown.
BookUnreadableException::BookUnreadableException(QString id, std::exception_ptr cause)
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing)
    : m_id(std::move(id)), m_cause(std::move(cause)),
      m_text(QStringLiteral("BookUnreadableException(%1): %2")
                 .arg(m_id, describeException(m_cause))
                 .toStdString()) {}

QString describeException(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so the empty case is answered first.
    if (!error)
        return QStringLiteral("no error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
