#pragma once

#include "api/coerce/display_defaults.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_ringkasan_anggota {

// The member's reading totals. Display record: defaults instead of absent values.
// Read only: no request carries it.
struct RingkasanAnggota {
    qint64 totalBukuDibaca = 0;
    qint64 totalDurasiMembaca = 0;

    static auto wireFields() {
        return wire::fields(
            WIRE_FIELD(RingkasanAnggota, totalBukuDibaca, coerce::IntFromNumber{0}),
            WIRE_FIELD(RingkasanAnggota, totalDurasiMembaca, coerce::IntFromNumber{0}),
            wire::checkOnly("totalHalamanDibaca", wire::expect<std::optional<double>>));
    }
    friend bool operator==(const RingkasanAnggota&, const RingkasanAnggota&) = default;
};

} // namespace model_ringkasan_anggota

using model_ringkasan_anggota::RingkasanAnggota;
