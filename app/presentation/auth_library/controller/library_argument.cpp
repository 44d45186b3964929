/*
 * Carries a library through a route argument by way of its JSON form, and reads it back on the
 * other side.
 */
#include "presentation/auth_library/controller/library_argument.h"

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"

namespace velmora {

QVariant libraryArgument(const model_perpustakaan::Perpustakaan& library) {
    return wire::toVariant(wire::write(library));
}

std::optional<model_perpustakaan::Perpustakaan> libraryFromArgument(const QVariant& argument) {
    // Anything but a map, an invalid QVariant included, is refused before parsing.
    if (argument.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return wire::tryRead<model_perpustakaan::Perpustakaan>(wire::fromVariant(argument));
}

} // namespace velmora
