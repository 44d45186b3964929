#pragma once

#include "velmora_app.h"

#include "services/preference_store.h"

#include <QString>

namespace velmora {

// Whether a value read back from the preferences file fits the type the application keeps under
// its key. A key the application does not know fits any type.
VELMORA_APP_EXPORT bool fitsPreferenceKey(const QString& key, const PrefValue& value);

} // namespace velmora
