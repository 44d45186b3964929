/*
 * Builds the JSON text of a catalogue page in memory, without asking a service for it. One
 * function derives a single item from its number; the other gathers as many as asked into an
 * array, wraps them in the paging figures and serialises the whole. The contents depend only on
 * the numbers passed in, so equal counts give equal text, and there is no shared state or setup to
 * respect.
 */
#pragma once

// A catalogue answer as the service sends it: items with every field of the catalogue model
// filled the way real books fill them, in the paged envelope.

#include "api/json/wire_json.h"

#include <string>

namespace bench {

// The catalogue item number i.
inline wire::Json catalogueItem(int i) {
    using wire::Json;
    const std::string n = std::to_string(i);
    // Remainders of i vary the items. Item 7 has 127 pages, a hargaSewa of 2507, jumlahSiapPinjam
    // 3 and isPin true, but a null promo because 7 % 5 is 2; item 35 has both a promo and the pin.
    // Empty fields are written as null instead of being left out, so a reader meets the key
    // without a value. The nested book's id and bukuId are built from the same number and have to
    // stay equal.
    return {{"id", "bp-" + n},
            {"createdAt", "2024-03-01T08:15:30.123Z"},
            {"updatedAt", "2024-03-02T09:00:00.000Z"},
            {"buku",
             {{"judul", "Judul Buku Nomor " + n},
              {"sinopsis", "Sinopsis yang cukup panjang untuk buku nomor " + n +
                               ", seperti yang dikirim layanan pada halaman katalog."},
              {"jumlahHalaman", 120 + i % 300},
              {"tahunTerbit", "2019"},
              {"isbn", "978-602-" + n},
              {"eIsbn", nullptr},
              {"ilustrator", nullptr},
              {"penulis", "Penulis " + n},
              {"hargaBeli", 100000},
              {"hargaSewa", 2500 + i},
              {"assetSampulId", "sampul-" + n},
              {"namaPenerbitReal", "Penerbit Samudra"},
              {"peringatan", false},
              {"keterangan", nullptr},
              {"bahasa",
               {{"id", "id"},
                {"bahasaResmi", "Indonesia"},
                {"negara", "Indonesia"},
                {"deletedAt", nullptr}}},
              {"penerbit",
               {{"id", "penerbit-1"},
                {"createdAt", "2022-01-01T00:00:00.000Z"},
                {"updatedAt", "2022-01-01T00:00:00.000Z"},
                {"nama", "Penerbit Samudra"},
                {"kode", "PS"},
                {"noTelepon", "0215550000"},
                {"deskripsi", nullptr},
                {"email", "redaksi@samudra.test"},
                {"namaPIC", "Tono"},
                {"contactPersonPIC", "0812000000"},
                {"tahunBerdiri", "1990"}}},
              {"promo", i % 5 ? Json()
                              : Json{{"id", "promo-" + n},
                                     {"createdAt", "2024-01-01T00:00:00.000Z"},
                                     {"updatedAt", "2024-01-01T00:00:00.000Z"},
                                     {"mulaiPromo", "2024-01-01T00:00:00.000Z"},
                                     {"batasPromo", "2024-12-31T23:59:59.000Z"},
                                     {"tipe", "PERSEN"},
                                     {"jumlah", 20}}},
              {"id", "buku-" + n},
              {"createdAt", "2023-03-01T00:00:00.000Z"},
              {"updatedAt", "2024-03-01T00:00:00.000Z"},
              {"assetBukuId", "file-buku-" + n}}},
            {"jumlahSoftCopy", 3},
            {"jumlahSiapPinjam", i % 4},
            {"bukuId", "buku-" + n},
            {"isPin", i % 7 == 0},
            {"isVisible", true},
            {"katalogBukuPerpustakaan",
             {{"id", "kat-fiksi"},
              {"nama", "Fiksi"},
              {"urutanDitampilkan", 1},
              {"deletedAt", nullptr}}}};
}

// A whole answer: the envelope with `items` items in its page.
inline std::string cataloguePageText(int items) {
    // Made an array explicitly because a default Json is null: with no items the payload is then
    // [] and not null.
    wire::Json payload = wire::Json::array();
    for (int i = 0; i < items; ++i)
        payload.push_back(catalogueItem(i));
    // Only totalData, limit and payload follow the argument; the other figures are fixed. They
    // agree with each other for 1000 items, where 5000 in total make 5 pages. As the first page it
    // has a next page of 2 and a null previous one.
    const wire::Json page{{"result",
                           {{"totalAllData", 5000},
                            {"totalData", items},
                            {"limit", items},
                            {"totalPage", 5},
                            {"currentPage", 1},
                            {"lastPage", 5},
                            {"nextPage", 2},
                            {"previousPage", nullptr},
                            {"payload", payload}}}};
    // Without an indent argument dump() writes compact text on a single line.
    return page.dump();
}

} // namespace bench
