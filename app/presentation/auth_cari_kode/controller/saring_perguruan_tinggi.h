#pragma once

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "velmora_app.h"

#include <QList>
#include <QString>

namespace velmora {

// The name a library is listed under: its university's name when not blank, else its own name,
// else "-".
VELMORA_APP_EXPORT QString namaPerguruanTinggi(const model_perpustakaan::Perpustakaan& library);

// The libraries to show for a query: all of them for a blank query, else those whose listed name,
// own name or code contains the trimmed query, compared in lower case; the list's order is kept.
VELMORA_APP_EXPORT QList<model_perpustakaan::Perpustakaan>
saringPerguruanTinggi(const QList<model_perpustakaan::Perpustakaan>& list, const QString& query);

} // namespace velmora
