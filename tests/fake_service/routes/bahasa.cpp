// Book languages for the catalogue filter; one is deleted and one carries a numeric id, as the
// service's list does.
#include "fake_body_checks.h"
#include "fake_routes.h"

using wire::Json;

FAKE_SERVICE_ROUTES(bahasa) {
    service.route("GET", "/bahasa", [](FakeRequest& request) {
        if (auto refused = fake_checks::noBody(request))
            return *refused;
        return FakeResponse::result(
            {{"listBahasa",
              Json::array({{{"id", "id"},
                            {"bahasaResmi", "Indonesia"},
                            {"negara", "Indonesia"},
                            {"deletedAt", nullptr}},
                           {{"id", "en"}, {"bahasaResmi", "Inggris"}, {"negara", "Inggris"}},
                           {{"id", 3}, {"bahasaResmi", nullptr}, {"negara", "Jepang"}},
                           {{"id", "bhs-lama"},
                            {"bahasaResmi", "Melayu Lama"},
                            {"deletedAt", "2023-01-01T00:00:00.000Z"}}})}});
    });
}
