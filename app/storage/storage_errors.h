#pragma once

#include "velmora_app.h"

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

// Failures of the offline store. Only BookLoadException (book_file_service.h) leaves the storage
// layer; the types here let the service tell a damaged copy from one it merely cannot open now.

// A sealed file that fails its own checks: the copy is damaged or was altered.
class VELMORA_APP_EXPORT BookIntegrityException : public std::exception {
public:
    explicit BookIntegrityException(QString message);
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    QString m_message;
    std::string m_text;
};

// The cipher itself could not run (bad key length, random source or library failure). Not a sign
// of damage: a copy that fails this way is kept.
class VELMORA_APP_EXPORT BookCipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file-system failure on a store file (missing, refused, disk error).
class VELMORA_APP_EXPORT StorageFileError : public std::runtime_error {
public:
    enum class Kind {
        Missing,   // the file is not there
        ShortRead, // the file ended before its size said
        Other,     // anything that may pass: too many open files, memory, I/O, access refused
    };
    StorageFileError(const QString& path, const QString& reason, Kind kind = Kind::Other);
    // From an errno value: ENOENT and ENOTDIR are a missing file, the rest may pass.
    static StorageFileError fromErrno(const QString& path, int error);
    const QString& path() const noexcept { return m_path; }
    Kind kind() const noexcept { return m_kind; }
    // Only a file that is gone or cut short means the copy is lost.
    bool copyIsLost() const noexcept { return m_kind != Kind::Other; }

private:
    QString m_path;
    Kind m_kind;
};

// An id that cannot name a file inside the store directory.
class VELMORA_APP_EXPORT InvalidBookIdError : public std::invalid_argument {
public:
    explicit InvalidBookIdError(const QString& reason);
};

// The book key could be neither read nor created.
class VELMORA_APP_EXPORT BookKeyUnavailableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored copy that could not be read or opened; `cause` says why.
class VELMORA_APP_EXPORT BookUnreadableException : public std::exception {
public:
    BookUnreadableException(QString id, std::exception_ptr cause);
    const QString& id() const noexcept { return m_id; }
    const std::exception_ptr& cause() const noexcept { return m_cause; }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    QString m_id;
    std::exception_ptr m_cause;
    std::string m_text;
};

// Text of any exception, for diagnostics and for wrapping causes.
VELMORA_APP_EXPORT QString describeException(const std::exception_ptr& error);
