#pragma once

#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace velmora {

// A text preference left by the last sign-in on this device; none when it is absent, and an
// unreadable store or a value of another kind counts as none.
VELMORA_APP_EXPORT QCoro::Task<std::optional<QString>> storedText(QString key);

// The id of the member who signed in last (the preference "idUser"), which the offline screens
// read without a connection; the empty text without one.
VELMORA_APP_EXPORT QCoro::Task<QString> storedMemberId();

} // namespace velmora
