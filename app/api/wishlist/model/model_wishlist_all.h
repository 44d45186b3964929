#pragma once

// The member's wishlist and the library copy record that book cards and the wishlist button take.

#include "api/json/wire_fields.h"

#include <QMetaType>

namespace model_wishlist_all {

struct Penerbit {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> nama;
    std::optional<QString> kode;
    std::optional<QString> noTelepon;
    wire::Json deskripsi;
    std::optional<QString> email;
    std::optional<QString> namaPIC;
    std::optional<QString> contactPersonPIC;
    std::optional<QString> tahunBerdiri;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Penerbit::id), wire::field("createdAt", &Penerbit::createdAt),
            wire::field("updatedAt", &Penerbit::updatedAt), wire::field("nama", &Penerbit::nama),
            wire::field("kode", &Penerbit::kode), wire::field("noTelepon", &Penerbit::noTelepon),
            wire::field("deskripsi", &Penerbit::deskripsi), wire::field("email", &Penerbit::email),
            wire::field("namaPIC", &Penerbit::namaPIC),
            wire::field("contactPersonPIC", &Penerbit::contactPersonPIC),
            wire::field("tahunBerdiri", &Penerbit::tahunBerdiri));
    }
    friend bool operator==(const Penerbit&, const Penerbit&) = default;
};

struct Promo {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<wire::WireDateTime> batasPromo;
    std::optional<QString> tipe;
    std::optional<qint64> jumlah;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Promo::id), wire::field("createdAt", &Promo::createdAt),
            wire::field("updatedAt", &Promo::updatedAt),
            wire::field("batasPromo", &Promo::batasPromo), wire::field("tipe", &Promo::tipe),
            wire::field("jumlah", &Promo::jumlah));
    }
    friend bool operator==(const Promo&, const Promo&) = default;
};

struct Buku {
    std::optional<QString> judul;
    std::optional<QString> sinopsis;
    std::optional<qint64> jumlahHalaman;
    std::optional<QString> tahunTerbit;
    std::optional<QString> isbn;
    std::optional<QString> eIsbn;
    std::optional<QString> ilustrator;
    std::optional<QString> penulis;
    std::optional<qint64> hargaBeli;
    // Rental price; cards show it divided by 100 as tokens.
    std::optional<qint64> hargaSewa;
    std::optional<QString> assetSampulId;
    wire::Json namaPenerbitReal;
    std::optional<Penerbit> penerbit;
    // Present: the book is discounted.
    std::optional<Promo> promo;
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> assetBukuId;

    static auto wireFields() {
        return wire::fields(
            wire::field("judul", &Buku::judul), wire::field("sinopsis", &Buku::sinopsis),
            wire::field("jumlahHalaman", &Buku::jumlahHalaman),
            wire::field("tahunTerbit", &Buku::tahunTerbit), wire::field("isbn", &Buku::isbn),
            wire::field("eIsbn", &Buku::eIsbn), wire::field("ilustrator", &Buku::ilustrator),
            wire::field("penulis", &Buku::penulis), wire::field("hargaBeli", &Buku::hargaBeli),
            wire::field("hargaSewa", &Buku::hargaSewa),
            wire::field("assetSampulId", &Buku::assetSampulId),
            wire::field("namaPenerbitReal", &Buku::namaPenerbitReal),
            wire::field("penerbit", &Buku::penerbit), wire::field("promo", &Buku::promo),
            wire::field("id", &Buku::id), wire::field("createdAt", &Buku::createdAt),
            wire::field("updatedAt", &Buku::updatedAt),
            wire::field("assetBukuId", &Buku::assetBukuId));
    }
    friend bool operator==(const Buku&, const Buku&) = default;
};

// A library's copy of a book.
struct BukuPerpustakaan {
    // The copy's id: the "bukuPerpustakaanId" of the add and remove calls.
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<Buku> buku;
    std::optional<qint64> jumlahSoftCopy;
    std::optional<qint64> jumlahSiapPinjam;
    std::optional<QString> bukuId;
    std::optional<bool> isPin;
    std::optional<bool> isVisible;

    static auto wireFields() {
        return wire::fields(wire::field("id", &BukuPerpustakaan::id),
                            wire::field("createdAt", &BukuPerpustakaan::createdAt),
                            wire::field("updatedAt", &BukuPerpustakaan::updatedAt),
                            wire::field("buku", &BukuPerpustakaan::buku),
                            wire::field("jumlahSoftCopy", &BukuPerpustakaan::jumlahSoftCopy),
                            wire::field("jumlahSiapPinjam", &BukuPerpustakaan::jumlahSiapPinjam),
                            wire::field("bukuId", &BukuPerpustakaan::bukuId),
                            wire::field("isPin", &BukuPerpustakaan::isPin),
                            wire::field("isVisible", &BukuPerpustakaan::isVisible));
    }
    friend bool operator==(const BukuPerpustakaan&, const BukuPerpustakaan&) = default;
};

struct Wishlist {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<BukuPerpustakaan> bukuPerpustakaan;

    static auto wireFields() {
        return wire::fields(wire::field("id", &Wishlist::id),
                            wire::field("createdAt", &Wishlist::createdAt),
                            wire::field("updatedAt", &Wishlist::updatedAt),
                            wire::field("bukuPerpustakaan", &Wishlist::bukuPerpustakaan));
    }
    friend bool operator==(const Wishlist&, const Wishlist&) = default;
};

// The "result" of the wishlist read.
struct WishlistAll {
    QList<Wishlist> listWishlist;

    static auto wireFields() {
        return wire::fields(wire::field("listWishlist", &WishlistAll::listWishlist));
    }
    friend bool operator==(const WishlistAll&, const WishlistAll&) = default;
};

} // namespace model_wishlist_all

using model_wishlist_all::Wishlist;
using model_wishlist_all::WishlistAll;

Q_DECLARE_METATYPE(model_wishlist_all::BukuPerpustakaan)
