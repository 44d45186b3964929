#pragma once

#include "velmora_app.h"

#include "storage/encrypted_book_store.h"

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// The copy of a book on this device, as a reader opens it. A legacy plain copy is sealed first,
// and served as it is when it cannot be. A sealed copy that is damaged, gone or cut short is worth
// nothing: it is removed and the answer is nullopt, as when there is no copy. Any other failure
// (too many open files, memory, an I/O error, access refused) may pass, so the copy is kept and
// BookLoadException(storeUnavailable) is thrown.
VELMORA_APP_EXPORT QCoro::Task<std::optional<QByteArray>> readStoredCopy(EncryptedBookStore& store,
                                                                         BookId bookId);
