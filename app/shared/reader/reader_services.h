#pragma once

#include "velmora_app.h"

#include "shared/reader/reader_clock.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>

class SQLHelper;
class BookFileService;

namespace velmora {

class ScreenGuard;

// What a reader uses of the rest of the application. The readers' bindings take it from the
// registry (readerServicesFromRegistry); tests hand in their own store, database and clock.
struct VELMORA_APP_EXPORT ReaderServices {
    BookFileService* books = nullptr;
    QPointer<ScreenGuard> guard;
    SQLHelper* db = nullptr;
    std::shared_ptr<ReaderClock> clock;
    // The signed-in member's id, the empty text when no profile is loaded.
    std::function<QString()> memberId;
    // Reloads the member's collection (awaited).
    std::function<QCoro::Task<>()> refreshCollection;
    // Starts a quiet reload of the member's shelves when that screen is open (not awaited).
    std::function<void()> reloadShelves;
    // A failure toast.
    std::function<void(const QString&)> showFailure;
};

} // namespace velmora
