/*
 * Describes the answers about free borrowings as nested records. ModelAllPinjam lists the
 * borrowings; each ModelPinjam leads to its User and, through BukuPerpust, to the book and the
 * library that holds the copy. Every record names its keys in wireFields() and compares member by
 * member. An optional member can be absent and must be tested before it is read, at each level of
 * nesting. User, Buku and Promo stay inside the namespace, and model_sewa::User is a different
 * type of the same name.
 */
#pragma once

#include "api/json/as_int.h"
#include "api/json/wire_fields.h"
#include "api/records/catalogue_records.h"
#include "api/records/member_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_pinjam {

using catalogue_records::Bahasa;
using catalogue_records::KatalogBukuPerpustakaan;
using member_records::Role;
using BukuPerpustPerpustakaan = catalogue_records::Perpustakaan;
using Promo = catalogue_records::PromoWith<wire::AsIntRule>;

// An organisation record: a book's publisher or a member's library.
struct PenerbitClass {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> nama{};
    std::optional<QString> kode{};
    std::optional<QString> noTelepon{};
    // Held as raw JSON, so no type is fixed here; a reader has to check what kind of value it got.
    wire::Json deskripsi{};
    std::optional<QString> email{};
    std::optional<QString> namaPIC{};
    std::optional<QString> contactPersonPIC{};
    std::optional<QString> tahunBerdiri{};
    std::optional<QString> warnaDasar{};
    std::optional<QString> NPSN{};
    std::optional<bool> isAktif{};

    static auto wireFields() {
        // A member added to the struct has to be named here as well, or the key mapping does not
        // know it.
        return wire::fields(WIRE_KEYS(PenerbitClass, id, createdAt, updatedAt, nama, kode,
                                      noTelepon, deskripsi, email, namaPIC, contactPersonPIC,
                                      tahunBerdiri, warnaDasar, NPSN, isAktif));
    }
    // Compares the timestamps too: two readings of the same organisation are unequal once
    // updatedAt has changed.
    friend bool operator==(const PenerbitClass&, const PenerbitClass&) = default;
};

// The member who borrowed. The library is a typed PenerbitClass, while penerbit and the members
// about the password and the photo stay raw JSON.
struct User {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> username{};
    wire::Json passwordUpdatedAt{};
    std::optional<QString> email{};
    std::optional<QString> nama{};
    std::optional<QString> jenisKelamin{};
    std::optional<QString> noTelepon{};
    wire::Json urlFotoProfil{};
    wire::Json tokenForgotPassword{};
    wire::Json tokenForgotPasswordExpiredAt{};
    // Text here, whereas model_redeem::Redeem holds its token as qint64; moving a value between
    // the two needs a conversion.
    std::optional<QString> token{};
    std::optional<Role> role{};
    std::optional<PenerbitClass> perpustakaan{};
    wire::Json penerbit{};
    std::optional<bool> isAktif{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(User, id, createdAt, updatedAt, username, passwordUpdatedAt,
                                      email, nama, jenisKelamin, noTelepon, urlFotoProfil,
                                      tokenForgotPassword, tokenForgotPasswordExpiredAt, token,
                                      role, perpustakaan, penerbit, isAktif));
    }
    friend bool operator==(const User&, const User&) = default;
};

using Buku = catalogue_records::BukuWith<wire::AsIntRule, PenerbitClass, Promo>;

// A library's copy of a book inside a borrowing.
struct BukuPerpust {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    // The catalogue's library record, not the PenerbitClass that User::perpustakaan uses, so the
    // two cannot be assigned to each other.
    std::optional<BukuPerpustPerpustakaan> perpustakaan{};
    std::optional<Buku> buku{};
    std::optional<qint64> jumlahSoftCopy{};
    std::optional<qint64> jumlahSiapPinjam{};
    // Held apart from buku: either can be present without the other.
    std::optional<QString> bukuId{};
    std::optional<bool> isPin{};
    std::optional<bool> isVisible{};
    std::optional<KatalogBukuPerpustakaan> katalogBukuPerpustakaan{};

    static auto wireFields() {
        // The two counts are read under wire::asIntRule and need WIRE_FIELD entries, which splits
        // the plain keys into two groups. The list still follows the order of the members.
        return wire::fields(
            WIRE_KEYS(BukuPerpust, id, createdAt, updatedAt, perpustakaan, buku),
            WIRE_FIELD(BukuPerpust, jumlahSoftCopy, wire::asIntRule),
            WIRE_FIELD(BukuPerpust, jumlahSiapPinjam, wire::asIntRule),
            WIRE_KEYS(BukuPerpust, bukuId, isPin, isVisible, katalogBukuPerpustakaan));
    }
    friend bool operator==(const BukuPerpust&, const BukuPerpust&) = default;
};

// One free borrowing of a digital book.
struct ModelPinjam {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<wire::WireDateTime> tanggalPinjam{};
    // Optional like the borrowing date, and nothing here keeps the two in order; code that
    // computes a remaining time must test it first.
    std::optional<wire::WireDateTime> tanggalKembali{};
    std::optional<User> user{};
    // Reaching the book takes two tests, first bukuPerpust and then the buku inside it.
    std::optional<BukuPerpust> bukuPerpust{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(ModelPinjam, id, createdAt, updatedAt, tanggalPinjam,
                                      tanggalKembali, user, bukuPerpust));
    }
    friend bool operator==(const ModelPinjam&, const ModelPinjam&) = default;
};

// The member's borrowing history; the answer's paging keys are not kept.
// Read only: no request carries it.
struct ModelAllPinjam {
    // A plain list rather than an optional: it starts empty and can be looped over without a test.
    QList<ModelPinjam> payload{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(ModelAllPinjam, payload)); }
    friend bool operator==(const ModelAllPinjam&, const ModelAllPinjam&) = default;
};

} // namespace model_pinjam

using model_pinjam::BukuPerpust;
using model_pinjam::BukuPerpustPerpustakaan;
using model_pinjam::ModelAllPinjam;
using model_pinjam::ModelPinjam;
using model_pinjam::PenerbitClass;
