#pragma once

#include "api/coerce/display_defaults.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_skema_sewa {

// One way to rent a book. Built for display: its fields are never absent.
// Read only: no request carries it.
struct SkemaSewa {
    QString id{};
    QString nama = QStringLiteral("-");
    qint64 hargaToken = 0;

    static auto wireFields() {
        return wire::fields(WIRE_FIELD(SkemaSewa, id, coerce::TextOr{""}),
                            WIRE_FIELD(SkemaSewa, nama, coerce::TextOr{"-"}),
                            WIRE_FIELD(SkemaSewa, hargaToken, coerce::IntFromNumber{0}),
                            wire::checkOnly("durasiHari", wire::expect<std::optional<double>>));
    }
    friend bool operator==(const SkemaSewa&, const SkemaSewa&) = default;
};

// The rent schemes of one book.
// Read only: no request carries it.
struct ListSkemaSewa {
    QList<SkemaSewa> listSkemaSewa{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(ListSkemaSewa, listSkemaSewa)); }
    friend bool operator==(const ListSkemaSewa&, const ListSkemaSewa&) = default;
};

} // namespace model_skema_sewa

using model_skema_sewa::ListSkemaSewa;
using model_skema_sewa::SkemaSewa;
