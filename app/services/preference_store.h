#pragma once

#include "velmora_app.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <variant>

namespace velmora {

// A stored preference keeps its type: text, whole number, decimal number or bool.
using PrefValue = std::variant<QString, qint64, double, bool>;

// Name of a value's type as errors show it.
VELMORA_APP_EXPORT QString prefTypeName(const PrefValue& value);

class VELMORA_APP_EXPORT PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The plain key-value store of the preferences.
class VELMORA_APP_EXPORT PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<PrefValue> value(const QString& key) = 0;
    // Both throw PreferenceStoreError when the value could not be kept.
    virtual void setValue(const QString& key, const PrefValue& value) = 0;
    virtual void remove(const QString& key) = 0;
};

} // namespace velmora
