#pragma once

#include "api/coerce/display_defaults.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_statistik_durasi {

// One day of reading time, in seconds.
// Read only: no request carries it.
struct DurasiHarian {
    QString tanggal{};
    qint64 totalDurasi = 0;

    static auto wireFields() {
        return wire::fields(WIRE_FIELD(DurasiHarian, tanggal, coerce::TextOr{""}),
                            WIRE_FIELD(DurasiHarian, totalDurasi, coerce::IntFromNumber{0}));
    }
    friend bool operator==(const DurasiHarian&, const DurasiHarian&) = default;
};

// Reading time per day. Display record: defaults instead of absent values.
// Read only: no request carries it.
struct StatistikDurasi {
    QList<DurasiHarian> listData{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(StatistikDurasi, listData)); }
    friend bool operator==(const StatistikDurasi&, const StatistikDurasi&) = default;
};

} // namespace model_statistik_durasi

using model_statistik_durasi::DurasiHarian;
using model_statistik_durasi::StatistikDurasi;
