#include "app_bindings.h"

#include "platform/screen_guard.h"
#include "presentation/buku_saya/binding/buku_saya_binding.h"
#include "presentation/wishlist/binding/wishlist_binding.h"
#include "routes/registry.h"
#include "services/keychain_secure_store.h"
#include "session/library_context.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "session/release_info.h"
#include "shared/collection/collection_controller.h"
#include "shared/refresh/shelves_refresh.h"
#include "sign_in_hooks.h"
#include "storage/book_file_service.h"
#include "storage/book_key_provider.h"
#include "storage/encrypted_book_store.h"
#include "storage/offline_storage.h"
#include "theme/app_theme.h"
#include "utils/detached_task.h"
#include "utils/first_frame.h"
#include "utils/pesan_bantuan.h"

namespace velmora {

void AppBindings::dependencies() {
    Registry& registry = Registry::global();

    // The offline book store chain; nothing here reads or writes yet.
    auto keyProvider =
        std::make_shared<SecureStorageBookKeyProvider>(std::make_shared<KeychainSecureStore>());
    auto store = std::make_shared<EncryptedBookStore>(keyProvider, &direktoriBukuOffline);
    BookFileService& books = registry.put(
        std::make_unique<BookFileService>(store, apiClientDownloader(), &direktoriSementara));
    // Both sweeps read the disk: they start once the first screen is shown.
    FirstFrame::then(&books, [&books] {
        startDetached(books.sweepLegacyFiles(), "Legacy book sweep");
        startDetached(books.sweepViewerTempFiles(), "Viewer temporary-file sweep");
    });

    registry.put(std::make_unique<ScreenGuard>());
    MemberAccount& account = registry.put(std::make_unique<MemberAccount>());
    QObject::connect(&account, &MemberAccount::signInEnding, &account,
                     [] { startDetached(AppTheme::changePerpusTheme(), "Default theme"); });
    QObject::connect(&account, &MemberAccount::collectionChanged, &account,
                     [] { ShelvesRefresh::request(); });
    registry.put(std::make_unique<ReleaseInfo>());

    // The member's profile and active library, for the whole process; forgotten on a sign-in
    // screen.
    LibraryContext& library = registry.put(std::make_unique<LibraryContext>());
    MemberSession& member = registry.put(std::make_unique<MemberSession>());
    forgetSessionOnSignInRoutes(library, member);

    // Re-creatable: after their route is gone, the next lookup makes and starts a new one.
    WishlistBinding().dependencies();
    registry.lazyPut<CollectionController>(true);

    BukuSayaBinding::answerShelvesRefresh();

    // The help links greet with the member's name and library once those are loaded.
    PesanBantuan::useIdentitas([] {
        PesanBantuan::Identitas who;
        if (const MemberSession* member = memberSession())
            who.nama = member->nama();
        if (const LibraryContext* library = libraryContext())
            who.institusi = library->nama();
        return who;
    });
}

} // namespace velmora
