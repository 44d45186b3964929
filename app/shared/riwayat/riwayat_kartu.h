#pragma once

#include "api/json/wire_fields.h"

#include <QString>

#include <optional>

namespace velmora {

// One card of a history list as the view shows it: texts already worked out, the badge colour
// as a theme role name.
struct RiwayatKartu {
    std::optional<QString> judul{};
    std::optional<QString> penulis{};
    std::optional<QString> sampulUrl{};
    std::optional<QString> lencana{};
    std::optional<QString> warnaLencana{};
    // "Kembali: dd/MM/yyyy", absent without an end day.
    std::optional<QString> kembali{};
    std::optional<bool> kembaliTerlambat{};
    // "Rp 15.000", absent without a price.
    std::optional<QString> harga{};

    static auto wireFields() {
        return wire::fields(wire::field("judul", &RiwayatKartu::judul),
                            wire::field("penulis", &RiwayatKartu::penulis),
                            wire::field("sampulUrl", &RiwayatKartu::sampulUrl),
                            wire::field("lencana", &RiwayatKartu::lencana),
                            wire::field("warnaLencana", &RiwayatKartu::warnaLencana),
                            wire::field("kembali", &RiwayatKartu::kembali),
                            wire::field("kembaliTerlambat", &RiwayatKartu::kembaliTerlambat),
                            wire::field("harga", &RiwayatKartu::harga));
    }
    friend bool operator==(const RiwayatKartu&, const RiwayatKartu&) = default;
};

} // namespace velmora
