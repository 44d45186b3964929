#pragma once

#include "api/coerce/to_num.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_paket_token {

// One token package; "nama" and "deskripsi" of the answer are not kept.
// Read only: no request carries it.
struct PaketToken {
    std::optional<QString> id{};
    std::optional<qint64> harga{};
    std::optional<double> jumlahToken{};
    std::optional<qint64> tambahanMasaAktif{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(PaketToken, id),
                            WIRE_FIELD(PaketToken, harga, coerce::toNumWholeRule),
                            WIRE_FIELD(PaketToken, jumlahToken, coerce::toNumRule),
                            WIRE_FIELD(PaketToken, tambahanMasaAktif, coerce::toNumWholeRule));
    }
    friend bool operator==(const PaketToken&, const PaketToken&) = default;
};

// The token packages on offer.
// Read only: no request carries it.
struct PaketTokenList {
    QList<PaketToken> listPaketToken{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(PaketTokenList, listPaketToken)); }
    friend bool operator==(const PaketTokenList&, const PaketTokenList&) = default;
};

} // namespace model_paket_token

using model_paket_token::PaketToken;
using model_paket_token::PaketTokenList;
