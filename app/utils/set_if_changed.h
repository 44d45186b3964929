#pragma once

#include <QObject>

#include <utility>

namespace velmora {

// The body of a notifying setter: stores the value and emits the signal only when it differs.
// Returns whether it changed, so a setter can derive what depends on the field.
template <class Owner, class Field, class Value>
bool setIfChanged(Owner* owner, Field& field, Value&& value, void (Owner::*notify)()) {
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    (owner->*notify)();
    return true;
}

} // namespace velmora
