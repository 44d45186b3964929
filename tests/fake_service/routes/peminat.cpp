// The interest form of campuses that are not partners yet.
#include "fake_body_checks.h"
#include "fake_routes.h"
#include "routes/fake_account_data.h"

using wire::Json;

FAKE_SERVICE_ROUTES(peminat) {
    service.route(
        "POST", "/peminat",
        [&service](FakeRequest& request) {
            // These four are required. "prodi" is passed separately as an optional key and is
            // checked for its type but not for being empty.
            const QStringList keys{"nama", "email", "noWhatsapp", "asalKampus"};
            if (auto refused = fake_checks::keysInOrder(request, keys, {"prodi"}))
                return *refused;
            if (auto refused = fake_checks::texts(request, keys + QStringList{"prodi"}))
                return *refused;
            const Json body = request.json();
            // Empty fields are gathered rather than refused one at a time: with nama and email
            // both empty, a single 400 carries two messages in the order of keys.
            Json problems = Json::array();
            for (const QString& key : keys) {
                if (fake_checks::text(body, key.toUtf8().constData()).isEmpty())
                    problems.push_back(key.toStdString() + " tidak boleh kosong");
            }
            if (!problems.empty())
                return FakeResponse::error(400, problems);
            auto& account = service.state<fake_account::FakeAccountState>();
            // The number is one more than the count already stored, so ids stay unique as long as
            // no interest is removed. A "prodi" that was not sent is stored and answered as null,
            // so the key is present either way.
            Json stored = {{"id", "peminat-" + std::to_string(account.interests.size() + 1)},
                           {"nama", body["nama"]},
                           {"email", body["email"]},
                           {"noWhatsapp", body["noWhatsapp"]},
                           {"asalKampus", body["asalKampus"]},
                           {"prodi", body.value("prodi", Json())}};
            account.interests.push_back(stored);
            return FakeResponse::result(stored, 201);
        },
        FakeAccess::Open);
}
