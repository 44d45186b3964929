/*
 * Wraps a library in a QVariant and unwraps it by exact type.
 */
#include "shared/sign_in/library_argument.h"

namespace velmora {

QVariant libraryArgument(const model_perpustakaan::Perpustakaan& library) {
    return QVariant::fromValue(library);
}

std::optional<model_perpustakaan::Perpustakaan> libraryFromArgument(const QVariant& argument) {
    // On a mismatch value() could convert or return a default-built library.
    if (argument.metaType() != QMetaType::fromType<model_perpustakaan::Perpustakaan>())
        return std::nullopt;
    return argument.value<model_perpustakaan::Perpustakaan>();
}

} // namespace velmora
