/*
 * Builds the table that ties each route name to its QML page, its binding and its guards, and
 * registers it with the navigator. route() turns one row into a RouteEntry and binding<B>() makes
 * the row's binding object; pages() keeps the finished rows in a function-local static. A
 * namespace-scope constant passes the navigator a function that returns this table, so the
 * registration runs during static initialisation, without a call from start-up code. Adding a
 * screen means adding a row here, along with its binding header if it has a binding.
 */
#include "app_routes.h"

#include "routes/navigator.h"
#include "token_purchase_guard.h"

#include "presentation/about_library/binding/about_library_binding.h"
#include "presentation/auth_cari_kode/binding/auth_cari_kode_binding.h"
#include "presentation/auth_library/binding/auth_binding.h"
#include "presentation/book/binding/book_binding.h"
#include "presentation/books/binding/books_binding.h"
#include "presentation/buku_saya/binding/buku_saya_binding.h"
#include "presentation/buy_token/binding/buy_token_binding.h"
#include "presentation/category/binding/category_binding.h"
#include "presentation/change_password/binding/change_password_binding.h"
#include "presentation/edit_profile/binding/edit_profile_binding.h"
#include "presentation/faq/binding/faq_binding.h"
#include "presentation/hapus_akun/binding/hapus_akun_binding.h"
#include "presentation/index/binding/index_binding.h"
#include "presentation/kategori_minat/binding/kategori_minat_binding.h"
#include "presentation/navigator/binding/navigator_binding.h"
#include "presentation/offline/binding/offline_binding.h"
#include "presentation/offline_read/binding/offline_read_binding.h"
#include "presentation/peminat/binding/peminat_binding.h"
#include "presentation/read/binding/read_binding.h"
#include "presentation/read_collection/binding/read_collection_binding.h"
#include "presentation/recommendation/binding/recommendation_binding.h"
#include "presentation/search/binding/search_binding.h"
#include "presentation/splash/binding/splash_binding.h"
#include "presentation/statistik/binding/statistik_binding.h"
#include "presentation/token/binding/token_binding.h"
#include "presentation/transaksi_digital/binding/transaksi_digital_binding.h"
#include "presentation/transaksi_fisik/binding/transaksi_fisik_binding.h"
#include "presentation/wishlist/binding/wishlist_binding.h"

namespace velmora {

namespace {

// Makes one row. The page is given relative to presentation/ and without its extension; a null
// binding stands for a screen that has none, as for "/update" and "/profile", and leaving out the
// guards gives an empty list. Binding and guards are taken by value and moved on, so the row ends
// up holding the very objects made in the table.
RouteEntry route(const QString& name, const QString& page, std::shared_ptr<Binding> binding,
                 QList<std::shared_ptr<RouteGuard>> guards = {}) {
    // For "splash/SplashPage" this gives qrc:/Velmora/presentation/splash/SplashPage.qml. The path
    // is joined as plain text and nothing here checks that the resource exists, so a misspelt page
    // still compiles and builds a row.
    return RouteEntry{name, QUrl(QStringLiteral("qrc:/Velmora/presentation/%1.qml").arg(page)),
                      std::move(binding), std::move(guards)};
}

// One binding object per route entry, made with the table and reused on every entry.
template <class B> std::shared_ptr<Binding> binding() {
    // B needs a default constructor and must derive from Binding, or this does not compile. Each
    // call makes a separate object: the three rows with AuthBinding hold three instances, so
    // anything kept in a binding's members would not be shared between those routes, yet would
    // last from one visit to the next.
    return std::make_shared<B>();
}

} // namespace

// Returns the one shared table by const reference, so callers cannot change rows through it. The
// lambda below that feeds the navigator has no reference return type, so it hands over a QList
// copy, which still points to the same binding and guard objects.
const QList<RouteEntry>& AppRoutes::pages() {
    // Built on the first call and only once, even with several threads, as C++ guarantees for a
    // local static. That matters because the table may be asked for during static initialisation:
    // a namespace-scope list in another source file might not be constructed yet, while this one
    // is built on demand. "/buy-token" and "/topup-detail" each get a TokenPurchaseGuard of their
    // own.
    static const QList<RouteEntry> table{
        route(QStringLiteral("/splash"), QStringLiteral("splash/SplashPage"),
              binding<SplashBinding>()),
        route(QStringLiteral("/offline"), QStringLiteral("offline/OfflinePage"),
              binding<OfflineBinding>()),
        route(QStringLiteral("/offline-read"), QStringLiteral("offline_read/OfflineReadPage"),
              binding<OfflineReadBinding>()),
        route(QStringLiteral("/update"), QStringLiteral("update/UpdatePage"), nullptr),
        route(QStringLiteral("/auth-library"), QStringLiteral("auth_library/AuthLibraryPage"),
              binding<AuthBinding>()),
        route(QStringLiteral("/auth-cari-kode"), QStringLiteral("auth_cari_kode/AuthCariKodePage"),
              binding<AuthCariKodeBinding>()),
        route(QStringLiteral("/peminat"), QStringLiteral("peminat/PeminatPage"),
              binding<PeminatBinding>()),
        route(QStringLiteral("/auth-user"), QStringLiteral("auth_user/AuthUserPage"),
              binding<AuthBinding>()),
        route(QStringLiteral("/auth-register"), QStringLiteral("auth_user/AuthRegisterPage"),
              binding<AuthBinding>()),
        route(QStringLiteral("/"), QStringLiteral("navigator/NavigatorPage"),
              binding<NavigatorBinding>()),
        route(QStringLiteral("/index"), QStringLiteral("index/IndexPage"), binding<IndexBinding>()),
        route(QStringLiteral("/statistik"), QStringLiteral("statistik/StatistikPage"),
              binding<StatistikBinding>()),
        route(QStringLiteral("/buku-saya"), QStringLiteral("buku_saya/BukuSayaPage"),
              binding<BukuSayaBinding>()),
        route(QStringLiteral("/token"), QStringLiteral("token/TokenPage"), binding<TokenBinding>()),
        route(QStringLiteral("/buy-token"), QStringLiteral("buy_token/BuyTokenPage"),
              binding<BuyTokenBinding>(), {std::make_shared<TokenPurchaseGuard>()}),
        route(QStringLiteral("/topup-detail"), QStringLiteral("buy_token/TopupDetailPage"), nullptr,
              {std::make_shared<TokenPurchaseGuard>()}),
        route(QStringLiteral("/highlight"), QStringLiteral("index/HighlightPage"), nullptr),
        route(QStringLiteral("/search"), QStringLiteral("search/SearchPage"),
              binding<SearchBinding>()),
        route(QStringLiteral("/books"), QStringLiteral("books/BooksPage"), binding<BooksBinding>()),
        route(QStringLiteral("/book"), QStringLiteral("book/BookPage"), binding<BookBinding>()),
        route(QStringLiteral("/read"), QStringLiteral("read/ReadPage"), binding<ReadBinding>()),
        route(QStringLiteral("/read-collection"),
              QStringLiteral("read_collection/ReadCollectionPage"),
              binding<ReadCollectionBinding>()),
        route(QStringLiteral("/category"), QStringLiteral("category/CategoryPage"),
              binding<CategoryBinding>()),
        route(QStringLiteral("/recommendation"),
              QStringLiteral("recommendation/RecommendationPage"),
              binding<RecommendationBinding>()),
        route(QStringLiteral("/wishlist"), QStringLiteral("wishlist/WishlistPage"),
              binding<WishlistBinding>()),
        route(QStringLiteral("/profile"), QStringLiteral("profile/ProfilePage"), nullptr),
        route(QStringLiteral("/edit-profile"), QStringLiteral("edit_profile/EditProfilePage"),
              binding<EditProfileBinding>()),
        route(QStringLiteral("/kategori-minat"), QStringLiteral("kategori_minat/KategoriMinatPage"),
              binding<KategoriMinatBinding>()),
        route(QStringLiteral("/reset-password"),
              QStringLiteral("change_password/ChangePasswordPage"),
              binding<ChangePasswordBinding>()),
        route(QStringLiteral("/faq"), QStringLiteral("faq/FAQPage"), binding<FAQBinding>()),
        route(QStringLiteral("/hapus-akun"), QStringLiteral("hapus_akun/HapusAkunPage"),
              binding<HapusAkunBinding>()),
        route(QStringLiteral("/about-app"), QStringLiteral("about_app/AboutAppPage"), nullptr),
        route(QStringLiteral("/about-library"), QStringLiteral("about_library/AboutLibraryPage"),
              binding<AboutLibraryBinding>()),
        route(QStringLiteral("/transaksi-digital"),
              QStringLiteral("transaksi_digital/TransaksiDigitalPage"),
              binding<TransaksiDigitalBinding>()),
        route(QStringLiteral("/transaksi-fisik"),
              QStringLiteral("transaksi_fisik/TransaksiFisikPage"),
              binding<TransaksiFisikBinding>()),
    };
    return table;
}

namespace {
// The navigator learns the table as the library loads, before anything can navigate.
[[maybe_unused]] const bool g_tableGiven =
    Navigator::useRouteTable([] { return AppRoutes::pages(); });
} // namespace

} // namespace velmora
