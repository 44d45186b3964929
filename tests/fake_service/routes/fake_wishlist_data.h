/*
 * Builds wishlist fixtures as JSON in the shape the service answers and keeps them in one state
 * object. copy() makes a library's record of a book, the copies map holds those records by
 * library, and wishlistOf() embeds one of them in a wishlist entry. The starting entries are made
 * from copies while the state is being constructed, so copies must stay declared before entries.
 * copyById() leads from a copy's id back to its record and its library.
 */
#pragma once

// The library copies that can be wished for and every member's wishlist. The copies carry the
// ids, titles and assets of the fake catalogue's items (bp-1, bp-2, bp-7, bp-9), so a wished copy
// opens the same book there. The sample member starts with two entries: a visible copy and one
// the library has hidden from its catalogue.

#include "fake_sample_data.h"

#include "api/json/wire_json.h"

#include <QList>
#include <QString>

#include <map>

namespace fake_wishlist {

// Two ids are at work: id names the library's copy, while bookId names the book and also forms its
// asset ids, so "buku-1" gives "sampul-buku-1" and "file-buku-1".
inline wire::Json copy(const char* id, const char* bookId, const char* judul, const char* penulis,
                       int hargaSewa, int siapPinjam, bool visible, bool promo) {
    // Without a promotion the "promo" key is still present, with null as its value. Both branches
    // of that choice are spelled as wire::Json because a conditional expression needs one common
    // type.
    return {{"id", id},
            {"createdAt", "2024-02-01T08:30:00.000Z"},
            {"updatedAt", "2024-02-01T08:30:00.000Z"},
            {"buku",
             {{"judul", judul},
              {"sinopsis", std::string("Sinopsis ") + judul + "."},
              {"jumlahHalaman", 10},
              {"tahunTerbit", "2022"},
              {"isbn", "978-602-0000-00-0"},
              {"eIsbn", "978-602-0000-01-7"},
              {"ilustrator", nullptr},
              {"penulis", penulis},
              {"hargaBeli", 150000},
              {"hargaSewa", hargaSewa},
              {"assetSampulId", std::string("sampul-") + bookId},
              {"namaPenerbitReal", "Penerbit Contoh"},
              {"penerbit",
               {{"id", "penerbit-1"},
                {"createdAt", "2022-01-01T00:00:00.000Z"},
                {"updatedAt", "2022-01-01T00:00:00.000Z"},
                {"nama", "Penerbit Contoh"},
                {"kode", "PC"},
                {"noTelepon", "0215550000"},
                {"deskripsi", nullptr},
                {"email", "redaksi@penerbit.test"},
                {"namaPIC", "Sari"},
                {"contactPersonPIC", "0812000111"},
                {"tahunBerdiri", "1998"}}},
              {"promo", promo ? wire::Json{{"id", "promo-1"},
                                           {"createdAt", "2024-01-01T00:00:00.000Z"},
                                           {"updatedAt", "2024-01-01T00:00:00.000Z"},
                                           {"batasPromo", "2030-12-31T23:59:59.000Z"},
                                           {"tipe", "PERSEN"},
                                           {"jumlah", 20}}
                              : wire::Json()},
              {"id", bookId},
              {"createdAt", "2022-05-01T00:00:00.000Z"},
              {"updatedAt", "2022-05-01T00:00:00.000Z"},
              {"assetBukuId", std::string("file-") + bookId}}},
            {"jumlahSoftCopy", 3},
            {"jumlahSiapPinjam", siapPinjam},
            {"bukuId", bookId},
            {"isPin", false},
            {"isVisible", visible}};
}

// The record made by copy() names no library, so the library id has to be kept beside the wishlist
// JSON.
struct Entry {
    QString perpustakaanId;
    wire::Json wishlist; // as the service answers it
};

// An entry holds its own copy of the book record, so a later change in copies does not reach
// entries that already exist.
struct FakeWishlistState {
    // Library id -> its copies.
    std::map<QString, wire::Json> copies{
        {fake_sample::kLibraryId,
         wire::Json::array(
             {copy("bp-1", "buku-1", "Laut Bercerita", "Rina Sari", 2500, 2, true, false),
              copy("bp-2", "buku-2", "Bumi dan Bintang", "Andi Wijaya", 1900, 0, true, true),
              copy("bp-7", "buku-7", "Catatan Tersembunyi", "Anonim", 1000, 1, false, false)})},
        {"perpus-samudra-2", wire::Json::array({copy("bp-9", "buku-9", "Angin Selatan",
                                                     "Yusuf Hamid", 2200, 2, true, false)})}};
    // Member id -> entries in the order they were added.
    std::map<QString, QList<Entry>> entries{
        {fake_sample::kMemberId,
         {Entry{fake_sample::kLibraryId, wishlistOf("wishlist-1", 1, 0)},
          Entry{fake_sample::kLibraryId, wishlistOf("wishlist-2", 1, 2)}}}};
    // Starts at the number of entries seeded above, whose ids are wishlist-1 and wishlist-2; keep
    // it in step when the seed changes.
    int added = 2;

    // Searches every library's list. The result points into copies, so it is good only while that
    // list is left unchanged.
    const wire::Json* copyById(const QString& id, QString* perpustakaanId = nullptr) const {
        for (const auto& [libraryId, list] : copies) {
            for (const wire::Json& item : list) {
                if (item["id"] == id.toStdString()) {
                    // Written on a match only; on a miss the caller's string keeps its old value.
                    if (perpustakaanId)
                        *perpustakaanId = libraryId;
                    return &item;
                }
            }
        }
        return nullptr;
    }

private:
    // The day is appended to "2024-03-0", so it must be a single digit: 1 gives 2024-03-01.
    // copyIndex counts within the sample library's list, where 2 is the hidden bp-7, and at()
    // throws when it is out of range. Both seeded entries use day 1, so their order comes from the
    // list and not from their dates.
    wire::Json wishlistOf(const char* id, int day, int copyIndex) const {
        const std::string date = "2024-03-0" + std::to_string(day) + "T10:00:00.000Z";
        return {{"id", id},
                {"createdAt", date},
                {"updatedAt", date},
                {"bukuPerpustakaan", copies.at(fake_sample::kLibraryId).at(copyIndex)}};
    }
};

} // namespace fake_wishlist
