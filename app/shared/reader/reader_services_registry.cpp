/*
 * Builds a ReaderServices from the application's registry. The book service, guard and database
 * are borrowed by address, and a registered clock is wrapped with an empty deleter so that the
 * shared pointer never deletes it. The callbacks capture nothing and look up what they need when
 * called.
 */
#include "shared/reader/reader_services_registry.h"

#include "platform/screen_guard.h"
#include "routes/registry.h"
#include "session/member_session.h"
#include "shared/collection/collection_controller.h"
#include "shared/refresh/shelves_refresh.h"
#include "sql/sql_helper.h"
#include "storage/book_file_service.h"
#include "utils/detached_task.h"
#include "utils/notices.h"

namespace velmora {

ReaderServices readerServicesFromRegistry() {
    Registry& registry = Registry::global();
    ReaderServices services;
    services.books = &registry.find<BookFileService>();
    services.guard = &registry.find<ScreenGuard>();
    services.db = &sqlHelper();
    // A clock registered in place of the system's (journeys move it by hand).
    if (registry.isRegistered<ReaderClock>())
        services.clock =
            std::shared_ptr<ReaderClock>(&registry.find<ReaderClock>(), [](ReaderClock*) {});
    else
        services.clock = std::make_shared<SystemReaderClock>();
    // Asked anew on each call, so a later change of profile is seen. No session, no profile and a
    // profile without an id all give the empty text.
    services.memberId = [] {
        const MemberSession* member = memberSession();
        if (!member)
            return QString();
        const auto& profile = member->profile();
        return profile && profile->id ? *profile->id : QString();
    };
    // Without a registered collection controller the task finishes at once.
    services.refreshCollection = []() -> QCoro::Task<> {
        Registry& registry = Registry::global();
        if (registry.isRegistered<CollectionController>())
            co_await registry.find<CollectionController>().onInit();
    };
    services.reloadShelves = [] { ShelvesRefresh::request(); };
    services.showFailure = [](const QString& text) { showSnackbarGagal(text); };
    return services;
}

} // namespace velmora
