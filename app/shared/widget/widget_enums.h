#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Kinds and states of the shared form widgets. Each lives in its own namespace so that QML sees
// it under the plain name (ButtonState.Loading) and C++ can hold it as a scoped enum.

namespace ButtonTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(ButtonType)
enum class Value { Elevated, Outlined, Text };
Q_ENUM_NS(Value)
} // namespace ButtonTypes
using ButtonType = ButtonTypes::Value;

namespace ButtonStates {
Q_NAMESPACE
QML_NAMED_ELEMENT(ButtonState)
enum class Value { Enable, Disable, Loading };
Q_ENUM_NS(Value)
} // namespace ButtonStates
using ButtonState = ButtonStates::Value;

namespace TextFieldTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(TextFieldType)
enum class Value { Normal, Rounded };
Q_ENUM_NS(Value)
} // namespace TextFieldTypes
using TextFieldType = TextFieldTypes::Value;

} // namespace velmora
