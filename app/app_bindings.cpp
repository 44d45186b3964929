#include "app_bindings.h"

#include "platform/screen_guard.h"
#include "presentation/buku_saya/controller/buku_saya_controller.h"
#include "presentation/collection/controller/collection_controller.h"
#include "presentation/index/controller/index_controller.h"
#include "presentation/profile/controller/profile_controller.h"
#include "presentation/wishlist/controller/wishlist_controller.h"
#include "routes/registry.h"
#include "services/keychain_secure_store.h"
#include "session/account_session.h"
#include "shared/refresh/shelves_refresh.h"
#include "storage/book_file_service.h"
#include "storage/book_key_provider.h"
#include "storage/encrypted_book_store.h"
#include "storage/offline_storage.h"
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
    registry.put(std::make_unique<AccountSession>());

    // Re-creatable: after their route is gone, the next lookup makes and starts a new one.
    registry.lazyPut<IndexController>(true);
    registry.lazyPut<WishlistController>(true);
    registry.lazyPut<CollectionController>(true);
    registry.lazyPut<ProfileController>(true);

    // The book page and the readers refresh the shelves quietly; a shelves screen not built yet
    // loads in full when it is, so nothing is made for the request.
    ShelvesRefresh::setHandler([] {
        Registry& registry = Registry::global();
        if (registry.isCreated<BukuSayaController>())
            startDetached(registry.find<BukuSayaController>().load(true), "Shelves quiet reload");
    });

    // The help links greet with the member's name and library once those are loaded.
    PesanBantuan::useIdentitas([] {
        Registry& registry = Registry::global();
        PesanBantuan::Identitas who;
        if (registry.isRegistered<ProfileController>())
            who.nama = registry.find<ProfileController>().namaProfil();
        if (registry.isRegistered<IndexController>())
            who.institusi = registry.find<IndexController>().namaPerpustakaan();
        return who;
    });
}

} // namespace velmora
