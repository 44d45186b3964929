#pragma once

#include "api/api_response.h"
#include "api/topup/model/model_topup.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The named values of a top-up request: a package purchase gives `paketTokenId`, a custom one
// `customAmount` (rupiah: see topup_amount::rupiahForTokens); "VA" comes with a `bankCode`.
struct PostTopupArgs {
    QString metode;
    std::optional<QString> paketTokenId{};
    std::optional<qint64> customAmount{};
    std::optional<QString> bankCode{};
};

// Creates a top-up order. Keys whose argument is not given are left out; an empty text is sent.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<Topup>> postTopup(PostTopupArgs args);
