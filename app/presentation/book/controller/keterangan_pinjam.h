#pragma once

#include "velmora_app.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace velmora {

// The note under the free-borrowing card: why no free copy can be borrowed now, and the hint to
// rent instead when the book has rental schemes. None while a free copy is ready.
VELMORA_APP_EXPORT std::optional<QString>
keteranganPinjam(bool adaSkemaSewa, qint64 jumlahSiapPinjam, qint64 jumlahSoftCopy,
                 const std::optional<QDateTime>& pinjamTersediaLagi);

} // namespace velmora
