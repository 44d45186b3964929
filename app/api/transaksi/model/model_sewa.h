/*
 * Describes the answers about token rentals as nested records. ModelAllSewa lists the rentals;
 * each ModelSewa holds its price and dates, the renting User and the rented book as a BukuAnggota.
 * User is the shared member record with this namespace's Perpustakaan filled in as its library
 * type.
 */
#pragma once

#include "api/json/as_int.h"
#include "api/json/wire_fields.h"
#include "api/records/catalogue_records.h"
#include "api/records/member_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_sewa {

using member_records::Role;
using BukuAnggota = catalogue_records::BukuAnggotaWith<wire::AsIntRule>;

// The library of the renting member. It has the same 14 members as model_pinjam::PenerbitClass,
// but it is a separate type and orders them differently, so values given by position do not carry
// over.
struct Perpustakaan {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> nama{};
    std::optional<QString> kode{};
    std::optional<QString> noTelepon{};
    wire::Json deskripsi{};
    std::optional<QString> tahunBerdiri{};
    std::optional<QString> warnaDasar{};
    std::optional<QString> email{};
    std::optional<QString> namaPIC{};
    std::optional<QString> contactPersonPIC{};
    std::optional<QString> NPSN{};
    std::optional<bool> isAktif{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Perpustakaan, id, createdAt, updatedAt, nama, kode, noTelepon,
                                      deskripsi, tahunBerdiri, warnaDasar, email, namaPIC,
                                      contactPersonPIC, NPSN, isAktif));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

using User = member_records::UserWith<Perpustakaan>;

// One rental of a digital book for tokens.
struct ModelSewa {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    // A missing price stays nullopt and is thus distinct from a price of 0.
    std::optional<qint64> hargaSewa{};
    std::optional<wire::WireDateTime> tanggalSewa{};
    std::optional<wire::WireDateTime> tanggalHabisSewa{};
    std::optional<User> user{};
    std::optional<BukuAnggota> bukuAnggota{};

    static auto wireFields() {
        // The price is the one member here with a rule of its own, wire::asIntRule, so it stands
        // between two groups of plain keys.
        return wire::fields(WIRE_KEYS(ModelSewa, id, createdAt, updatedAt),
                            WIRE_FIELD(ModelSewa, hargaSewa, wire::asIntRule),
                            WIRE_KEYS(ModelSewa, tanggalSewa, tanggalHabisSewa, user, bukuAnggota));
    }
    friend bool operator==(const ModelSewa&, const ModelSewa&) = default;
};

// The member's rental history; the answer's paging keys are not kept.
// Read only: no request carries it.
struct ModelAllSewa {
    // Empty until filled, so a loop over it needs no test.
    QList<ModelSewa> payload{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(ModelAllSewa, payload)); }
    friend bool operator==(const ModelAllSewa&, const ModelAllSewa&) = default;
};

} // namespace model_sewa

using model_sewa::ModelAllSewa;
using model_sewa::ModelSewa;
