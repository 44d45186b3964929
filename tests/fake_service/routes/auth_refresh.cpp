// Token renewal: the refresh token in the body buys a new pair; the old refresh token is spent.
#include "fake_routes.h"

// Answers a renewal from two sides: the auth store decides whether the refresh token is good, and
// the service's faults can force a refusal, slow the answer or leave the new refresh token out. A
// missing or non-string token ends in the same 401 as a rejected one.
FAKE_SERVICE_ROUTES(auth_refresh) {
    service.route(
        "POST", "/auth/refresh",
        [&service](FakeRequest& request) {
            const FakeFaults& faults = service.faults();
            const wire::Json body = request.json();
            const auto it = body.is_object() ? body.find("refreshToken") : body.end();
            std::optional<FakeTokens> tokens;
            if (!faults.refuseRefresh && it != body.end() && it->is_string())
                tokens = service.auth().renew(QString::fromStdString(it->get<std::string>()));
            if (!tokens) {
                FakeResponse refused = FakeResponse::error(401, "Refresh token tidak valid");
                // The delay goes on the refusal as well as on the success below, so a slow renewal
                // can be tested with either outcome.
                refused.delayMs = faults.refreshDelayMs;
                return refused;
            }
            wire::Json token{{"accessToken", tokens->accessToken}};
            if (!faults.refreshOmitsRefreshToken)
                token["refreshToken"] = tokens->refreshToken;
            FakeResponse renewed = FakeResponse::result({{"token", token}});
            renewed.delayMs = faults.refreshDelayMs;
            return renewed;
        },
        FakeAccess::Open);
}
