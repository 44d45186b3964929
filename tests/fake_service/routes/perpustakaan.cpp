// Libraries: one by its code, the public list and the default banners. The public list's path
// wins over a library code "publik" (the most literal route wins).
#include "fake_body_checks.h"
#include "fake_routes.h"
#include "routes/fake_library_data.h"

using fake_library::FakeLibraryState;
using wire::Json;

// All three routes are open and only read the shared library state, so no call here changes what a
// later one answers.
FAKE_SERVICE_ROUTES(perpustakaan) {
    service.route(
        "GET", "/perpustakaan/publik",
        [&service](FakeRequest& request) {
            if (auto refused = fake_checks::noBody(request))
                return *refused;
            // The whole list goes out in one answer, with no paging and no total.
            return FakeResponse::result(
                {{"listPerpustakaan", service.state<FakeLibraryState>().libraries}});
        },
        FakeAccess::Open);

    service.route(
        "GET", "/perpustakaan/default/banner",
        [&service](FakeRequest& request) {
            if (auto refused = fake_checks::noBody(request))
                return *refused;
            // The count and the list come from the same array, so totalData follows whatever
            // banners the state holds.
            const Json& banners = service.state<FakeLibraryState>().defaultBanners;
            return FakeResponse::result({{"totalData", banners.size()}, {"listBanner", banners}});
        },
        FakeAccess::Open);

    service.route(
        "GET", "/perpustakaan/:kode",
        [&service](FakeRequest& request) {
            if (auto refused = fake_checks::noBody(request))
                return *refused;
            // byCode() gives a pointer that is null for an unknown code, so it is tested before
            // use and that case falls through to the 404.
            if (const Json* library =
                    service.state<FakeLibraryState>().byCode(request.param("kode")))
                return FakeResponse::result(*library);
            return FakeResponse::error(404, QStringLiteral("Perpustakaan tidak ditemukan"));
        },
        FakeAccess::Open);
}
