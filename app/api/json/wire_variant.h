#pragma once

#include "api/json/wire_json.h"

#include <QVariant>

namespace wire {

// Wire JSON for QML: objects become QVariantMap, lists QVariantList, null an invalid QVariant.
VELMORA_APP_EXPORT QVariant toVariant(const Json& value);
// And back (QVariantMap keys come out sorted: use it for values, never for ordered bodies).
VELMORA_APP_EXPORT Json fromVariant(const QVariant& value);

} // namespace wire
