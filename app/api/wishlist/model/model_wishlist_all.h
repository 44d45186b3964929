/*
 * Describes the wishlist as nested records: a WishlistAll holds Wishlist entries, each may hold a
 * BukuPerpustakaan, which may hold a Buku, which may hold a Penerbit and a Promo. Each struct
 * gives the wire layer its own field list through wireFields() and compares member by member.
 * Nearly all members are optional, so code that walks down the chain has to test each level before
 * using it.
 */
#pragma once

// The member's wishlist and the library copy record that book cards and the wishlist button take.

#include "api/json/wire_fields.h"
#include "api/records/catalogue_records.h"

#include <QMetaType>

namespace model_wishlist_all {

using catalogue_records::Penerbit;

struct Promo {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<wire::WireDateTime> batasPromo;
    std::optional<QString> tipe;
    std::optional<qint64> jumlah;

    // A member added to the struct has to be added to this list as well; operator== picks it up by
    // itself, the field list does not.
    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Promo, id, createdAt, updatedAt, batasPromo, tipe, jumlah));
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
    // Held as raw JSON rather than a typed optional, so readers must check what kind of value it
    // has before using it.
    wire::Json namaPenerbitReal;
    std::optional<Penerbit> penerbit;
    // Present: the book is discounted.
    std::optional<Promo> promo;
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> assetBukuId;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Buku, judul, sinopsis, jumlahHalaman, tahunTerbit, isbn,
                                      eIsbn, ilustrator, penulis, hargaBeli, hargaSewa,
                                      assetSampulId, namaPenerbitReal, penerbit, promo, id,
                                      createdAt, updatedAt, assetBukuId));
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
    // Empty is not the same as 0: equality tells a missing count from a count of zero.
    std::optional<qint64> jumlahSiapPinjam;
    std::optional<QString> bukuId;
    std::optional<bool> isPin;
    std::optional<bool> isVisible;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(BukuPerpustakaan, id, createdAt, updatedAt, buku,
                                      jumlahSoftCopy, jumlahSiapPinjam, bukuId, isPin, isVisible));
    }
    friend bool operator==(const BukuPerpustakaan&, const BukuPerpustakaan&) = default;
};

struct Wishlist {
    // This id belongs to the wishlist entry; the add and remove calls take the id inside
    // bukuPerpustakaan instead.
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<BukuPerpustakaan> bukuPerpustakaan;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Wishlist, id, createdAt, updatedAt, bukuPerpustakaan));
    }
    friend bool operator==(const Wishlist&, const Wishlist&) = default;
};

// The "result" of the wishlist read.
struct WishlistAll {
    QList<Wishlist> listWishlist;

    static auto wireFields() { return wire::fields(WIRE_KEYS(WishlistAll, listWishlist)); }
    friend bool operator==(const WishlistAll&, const WishlistAll&) = default;
};

} // namespace model_wishlist_all

using model_wishlist_all::Wishlist;
using model_wishlist_all::WishlistAll;

// Lets a BukuPerpustakaan travel inside a QVariant; the macro specialises a Qt template, so it
// stands at global scope with the qualified name.
Q_DECLARE_METATYPE(model_wishlist_all::BukuPerpustakaan)
