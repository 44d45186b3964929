#pragma once

#include "api/json/wire_fields.h"
#include "api/records/catalogue_records.h"
#include "api/records/page_record.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_koleksi {

using BukuAnggota = catalogue_records::BukuAnggotaWith<wire::Strict>;

// One entry of the member's collection (a book he holds, borrowed or rented).
struct Payload {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> tipe{};
    std::optional<QString> harga{};
    std::optional<wire::WireDateTime> waktuHabis{};
    std::optional<BukuAnggota> bukuAnggota{};
    std::optional<QString> bukuId{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Payload, id, createdAt, updatedAt, tipe, harga, waktuHabis,
                                      bukuAnggota, bukuId));
    }
    friend bool operator==(const Payload&, const Payload&) = default;
};

// One page of the member's collection.
using ModelKoleksi = page_record::Page<Payload>;

} // namespace model_koleksi

using model_koleksi::ModelKoleksi;
