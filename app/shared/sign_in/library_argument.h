#pragma once

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "velmora_app.h"

#include <QVariant>

#include <optional>

namespace velmora {

// The chosen library travels to the sign-in and registration pages as a typed route argument
// (QML hands it on unchanged).
VELMORA_APP_EXPORT QVariant libraryArgument(const model_perpustakaan::Perpustakaan& library);
// The library an argument carries; nothing when it holds anything else.
VELMORA_APP_EXPORT std::optional<model_perpustakaan::Perpustakaan>
libraryFromArgument(const QVariant& argument);

} // namespace velmora
