#pragma once

#include "api/coerce/display_defaults.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_statistik_kategori {

// One category's share; the statistics screen also builds one for its "Lainnya" slice.
// Read only: no request carries it.
struct KategoriStat {
    QString kategori = QStringLiteral("-");
    qint64 jumlah = 0;

    static auto wireFields() {
        return wire::fields(WIRE_FIELD(KategoriStat, kategori, coerce::TextOr{"-"}),
                            WIRE_FIELD(KategoriStat, jumlah, coerce::IntFromNumber{0}));
    }
    friend bool operator==(const KategoriStat&, const KategoriStat&) = default;
};

// Reading per category. Display record: defaults instead of absent values.
// Read only: no request carries it.
struct StatistikKategori {
    QList<KategoriStat> listData{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(StatistikKategori, listData)); }
    friend bool operator==(const StatistikKategori&, const StatistikKategori&) = default;
};

} // namespace model_statistik_kategori

using model_statistik_kategori::KategoriStat;
using model_statistik_kategori::StatistikKategori;
