/*
 * Turns the store's exceptions into three outcomes: the book, nullopt, or storeUnavailable.
 * Migration runs first, then the sealed copy is looked up and read. A copy is deleted only when
 * the cause of the failed read proves it lost.
 */
#include "storage/stored_copy.h"

#include "storage/book_load_exception.h"
#include "storage/storage_errors.h"

#include <QDebug>

namespace {

bool copyIsLost(const std::exception_ptr& cause) {
    try {
        std::rethrow_exception(cause);
    } catch (const BookIntegrityException&) {
        return true;
    } catch (const StorageFileError& e) {
        return e.copyIsLost();
    } catch (...) {
        // An unrecognised cause, BookCipherError included, counts as passing, so doubt never
        // deletes a book.
        return false;
    }
}

} // namespace

QCoro::Task<std::optional<QByteArray>> readStoredCopy(EncryptedBookStore& store, BookId bookId) {
    bool migrationFailed = false;
    try {
        co_await store.migrateLegacy(bookId);
    } catch (...) {
        migrationFailed = true;
    }
    // co_await is not allowed inside a catch handler, so the flag carries the failure out here.
    if (migrationFailed) {
        std::optional<QByteArray> plain = co_await store.readLegacyPlain(bookId);
        if (plain)
            co_return plain;
    }
    if (!co_await store.has(bookId))
        co_return std::nullopt;

    bool lost = false;
    try {
        QByteArray book = co_await store.read(bookId);
        co_return book;
    } catch (const BookUnreadableException& e) {
        if (!copyIsLost(e.cause())) {
            qDebug().noquote() << "Stored book kept, it cannot be opened now:" << e.what();
            throw BookLoadException(BookLoadException::storeUnavailable);
        }
        qDebug().noquote() << "Stored book removed:" << e.what();
        lost = true;
    }
    // Deletion waits until the handler is left, for the same reason.
    if (lost)
        co_await store.deleteBook(bookId);
    co_return std::nullopt;
}
