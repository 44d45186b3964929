// Reads a catalogue page of 1000 items through the wire models and compares the time with
// parsing the same text with nlohmann::ordered_json alone. The model layer should cost at most
// twice the bare parse. Build in Release for meaningful figures.

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using wire::Json;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 1000;

Json item(int i) {
    const std::string n = std::to_string(i);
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

std::string pageText() {
    Json payload = Json::array();
    for (int i = 0; i < kItems; ++i)
        payload.push_back(item(i));
    const Json page{{"result",
                     {{"totalAllData", 5000},
                      {"totalData", kItems},
                      {"limit", kItems},
                      {"totalPage", 5},
                      {"currentPage", 1},
                      {"lastPage", 5},
                      {"nextPage", 2},
                      {"previousPage", nullptr},
                      {"payload", payload}}}};
    return page.dump();
}

// The best of several rounds, in seconds per page.
template <class Work> double best(int rounds, int repeats, Work work) {
    double bestSeconds = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < repeats; ++i)
            work();
        const std::chrono::duration<double> spent = Clock::now() - start;
        bestSeconds = std::min(bestSeconds, spent.count() / repeats);
    }
    return bestSeconds;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string text = pageText();
    std::size_t sink = 0;

    const double bare = best(5, 10, [&] {
        const Json json = Json::parse(text);
        sink += json.size();
    });
    const double model = best(5, 10, [&] {
        const Json json = Json::parse(text);
        const auto page = wire::read<ModelAllBukuPerpustakaan>(json.at("result"));
        sink += std::size_t(page.payload.size());
    });

    const double ratio = model / bare;
    std::printf("catalogue page: %d items, %.1f KiB of JSON\n", kItems, text.size() / 1024.0);
    std::printf("bare parse (ordered_json):   %8.2f ms/page  %10.0f items/s\n", bare * 1e3,
                kItems / bare);
    std::printf("parse + wire models:         %8.2f ms/page  %10.0f items/s\n", model * 1e3,
                kItems / model);
    std::printf("model layer / bare parse:    %8.2fx  (target <= 2.00x)\n", ratio);
    const bool met = ratio <= 2.0 && sink != 0;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
