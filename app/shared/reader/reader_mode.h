#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// How a reader shows its page: with its bars, full-screen, or full-screen under the search strip.
// A namespace so that every reader's page compares against the plain name (ReaderMode.Searching).
namespace ReaderModes {
Q_NAMESPACE
QML_NAMED_ELEMENT(ReaderMode)
enum class Value { Paging, Immersive, Searching };
Q_ENUM_NS(Value)
} // namespace ReaderModes
using ReaderMode = ReaderModes::Value;

} // namespace velmora
