#pragma once

#include "velmora_app.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

namespace velmora {

// The bytes at a public address of the service, fetched straight from it: no bearer token, no
// renewal, no replay. Nothing when no answer came, the answer was not a success, or it took longer
// than `timeout`.
VELMORA_APP_EXPORT QCoro::Task<std::optional<QByteArray>>
ambilDokumenPublik(QString address,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(30000));

} // namespace velmora
