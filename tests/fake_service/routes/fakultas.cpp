// A library's faculties with their study programmes; open, because registration needs them
// before sign-in.
#include "fake_body_checks.h"
#include "fake_routes.h"
#include "routes/fake_library_data.h"

using fake_library::FakeLibraryState;
using wire::Json;

FAKE_SERVICE_ROUTES(fakultas) {
    service.route(
        "GET", "/fakultas/perpustakaan/:id",
        [&service](FakeRequest& request) {
            // A refusal is an optional response: when set, it is the whole answer and no state is
            // read.
            if (auto refused = fake_checks::noBody(request))
                return *refused;
            const auto& state = service.state<FakeLibraryState>();
            const std::string id = request.param("id").toStdString();
            // An unknown library and one without a faculties entry get the same 404. The state is
            // const, so the lookup below cannot create a missing key and depends on this
            // contains() check.
            if (!state.byId(request.param("id")) || !state.faculties.contains(id))
                return FakeResponse::error(404, QStringLiteral("Perpustakaan tidak ditemukan"));
            const Json& list = state.faculties[id];
            // The total is the size of the very list sent, so the two cannot disagree.
            return FakeResponse::result({{"totalAllData", list.size()}, {"listFakultas", list}});
        },
        FakeAccess::Open);
}
