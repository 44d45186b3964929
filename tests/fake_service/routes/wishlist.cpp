// The member's wishlist: add and remove a library copy, read the entries of a library.
#include "fake_body_checks.h"
#include "fake_routes.h"
#include "routes/fake_wishlist_data.h"

using fake_wishlist::FakeWishlistState;
using wire::Json;

namespace {

// Serves both GET routes: with a library id it returns that library's entries, with nullopt the
// member's whole wishlist. An unmatched id gives an empty array, not an error.
FakeResponse list(FakeService& service, const FakeRequest& request,
                  const std::optional<QString>& perpustakaanId) {
    if (auto refused = fake_checks::noBody(request))
        return *refused;
    Json entries = Json::array();
    // The member id is dereferenced without a test, so the request must already carry a member
    // when the handler runs.
    for (const auto& entry : service.state<FakeWishlistState>().entries[*request.memberId]) {
        if (!perpustakaanId || entry.perpustakaanId == *perpustakaanId)
            entries.push_back(entry.wishlist);
    }
    return FakeResponse::result({{"listWishlist", entries}});
}

} // namespace

FAKE_SERVICE_ROUTES(wishlist) {
    service.route("GET", "/wishlist/:perpustakaanId", [&service](FakeRequest& request) {
        return list(service, request, request.param("perpustakaanId"));
    });

    service.route("GET", "/wishlist", [&service](FakeRequest& request) {
        return list(service, request, std::nullopt);
    });

    service.route("POST", "/wishlist", [&service](FakeRequest& request) {
        if (auto refused = fake_checks::keysInOrder(request, {"bukuPerpustakaanId"}))
            return *refused;
        auto& state = service.state<FakeWishlistState>();
        const QString copyId = fake_checks::text(request.json(), "bukuPerpustakaanId");
        QString perpustakaanId;
        // The lookup also fills perpustakaanId through the pointer. That value is stored beside
        // the entry further down, and the GET filter compares against it.
        const Json* copy = state.copyById(copyId, &perpustakaanId);
        if (!copy)
            return FakeResponse::error(404, QStringLiteral("Buku tidak ditemukan"));
        auto& entries = state.entries[*request.memberId];
        // A copy may stand once in a member's list. The check looks at the copy's id inside the
        // stored JSON, so it must run before the append.
        for (const auto& entry : entries) {
            if (entry.wishlist["bukuPerpustakaan"]["id"] == copyId.toStdString())
                return FakeResponse::error(400, QStringLiteral("Buku sudah ada di wishlist"));
        }
        // The counter rises with each add and DELETE leaves it alone, so ids are not reused: after
        // wishlist-1 is removed, the next entry is wishlist-2.
        const Json wishlist = {{"id", "wishlist-" + std::to_string(++state.added)},
                               {"createdAt", "2024-06-01T09:00:00.000Z"},
                               {"updatedAt", "2024-06-01T09:00:00.000Z"},
                               {"bukuPerpustakaan", *copy}};
        entries.append({perpustakaanId, wishlist});
        return FakeResponse::result(wishlist, 201);
    });

    // The body names the library copy, not the wishlist entry's own id, just as in POST.
    service.route("DELETE", "/wishlist", [&service](FakeRequest& request) {
        if (auto refused = fake_checks::keysInOrder(request, {"bukuPerpustakaanId"}))
            return *refused;
        const std::string copyId =
            fake_checks::text(request.json(), "bukuPerpustakaanId").toStdString();
        auto& entries = service.state<FakeWishlistState>().entries[*request.memberId];
        // removeIf returns how many entries went, so zero means the copy was not listed and
        // becomes the 404.
        const auto removed = entries.removeIf([&](const fake_wishlist::Entry& entry) {
            return entry.wishlist["bukuPerpustakaan"]["id"] == copyId;
        });
        if (removed == 0)
            return FakeResponse::error(404, QStringLiteral("Buku tidak ada di wishlist"));
        return FakeResponse::result({{"message", "Buku dihapus dari wishlist"}});
    });
}
