/*
 * Builds complete library records as JSON and keeps them in a state object together with the
 * banners and faculties. The library function fills one fixed template from a few arguments, and
 * FakeLibraryState calls it for its two starting records. Lookups by code or id both run through
 * byKey, which searches the live array, so a changed record is found by its new values. Faculties
 * sit apart from the library records and are reached by library id, not by code.
 */
#pragma once

// The fake service's libraries, their faculties and the default banners. The first library is
// the one of the sample member (fake_sample_data.h); the second has no members yet.

#include "fake_sample_data.h"

#include "api/json/wire_json.h"

#include <QString>

namespace fake_library {

// The catalogue data holds the same text in its own constant, which ties its books to this
// library; the two must stay equal.
inline constexpr char kSecondLibraryId[] = "perpus-samudra-2";
// fake_catalogue::libraryJson writes this code as a literal instead of reading the constant, so a
// change is needed in both places.
inline constexpr char kSecondLibraryCode[] = "SMD02";

// The founding year is passed as JSON because its type varies: the first library has the number
// 1985, the second the text "2001". Asset ids are derived from the library id, so they differ
// between libraries: "perpus-samudra-2" gives "logo-perpus-samudra-2" and
// "banner-perpus-samudra-2-1".
inline wire::Json library(const char* id, const char* code, const char* nama, const char* kampus,
                          const char* warna, const wire::Json& tahunBerdiri) {
    return wire::Json{{"id", id},
                      {"createdAt", "2023-01-10T03:00:00.000Z"},
                      {"updatedAt", "2024-06-01T03:00:00.000Z"},
                      {"nama", nama},
                      {"namaPerguruanTinggi", kampus},
                      {"kode", code},
                      {"noTelepon", "6281200000001"},
                      {"deskripsi", std::string("Perpustakaan digital ") + kampus + "."},
                      {"tahunBerdiri", tahunBerdiri},
                      {"warnaDasar", warna},
                      {"email", std::string("perpustakaan@") + code + ".test"},
                      {"namaPIC", "Rina Pertiwi"},
                      {"contactPersonPIC", "6281200000002"},
                      {"NPSN", nullptr},
                      {"assetLogo",
                       {{"id", std::string("logo-") + id},
                        {"createdAt", "2023-01-10T03:00:00.000Z"},
                        {"updatedAt", "2023-01-10T03:00:00.000Z"},
                        {"originalName", "logo.png"},
                        {"size", 10240}}},
                      {"banner", wire::Json::array({{{"id", std::string("banner-") + id + "-1"},
                                                     {"originalName", "banner-1.png"}}})},
                      {"isAktif", true},
                      {"alamat",
                       {{"detailAlamat", "Jl. Pendidikan No. 1"},
                        {"kelurahan", "Sukamaju"},
                        {"kecamatan", "Cempaka"},
                        {"kabupatenKota", "Kota Contoh"},
                        {"provinsi", "Jawa Barat"},
                        {"kodePos", "40111"}}},
                      {"assetTataTertib",
                       {{"id", std::string("tata-tertib-") + id},
                        {"createdAt", "2023-01-10T03:00:00.000Z"},
                        {"updatedAt", "2023-01-10T03:00:00.000Z"},
                        {"originalName", "tata-tertib.pdf"},
                        {"size", 20480}}}};
}

// A library added by a test needs its own entry in faculties under the same id. Within a faculty,
// the fakultasId of each study programme repeats the id of the faculty that holds it, so renaming
// one means changing both. The explicit array() calls keep a list with a single element an array.
struct FakeLibraryState {
    wire::Json libraries = wire::Json::array(
        {library(fake_sample::kLibraryId, fake_sample::kLibraryCode, fake_sample::kLibraryName,
                 "Universitas Velmora", "#1E5AA8", 1985),
         library(kSecondLibraryId, kSecondLibraryCode, "UPT Perpustakaan Politeknik Samudra",
                 "Politeknik Samudra", "#0F7B6C", "2001")});

    wire::Json defaultBanners = wire::Json::array({{{"id", "banner-default-1"},
                                                    {"createdAt", "2024-01-01T00:00:00.000Z"},
                                                    {"updatedAt", "2024-01-01T00:00:00.000Z"},
                                                    {"originalName", "selamat-datang.png"},
                                                    {"size", 51200}},
                                                   {{"id", "banner-default-2"},
                                                    {"createdAt", "2024-01-02T00:00:00.000Z"},
                                                    {"updatedAt", "2024-01-02T00:00:00.000Z"},
                                                    {"originalName", "baca-sekarang.png"},
                                                    {"size", 48000}}});

    // Library id -> faculties, as the service lists them.
    wire::Json faculties = {
        {fake_sample::kLibraryId,
         wire::Json::array({{{"id", "fak-teknik"},
                             {"nama", "Fakultas Teknik"},
                             {"programStudi", wire::Json::array({{{"id", "ps-if"},
                                                                  {"fakultasId", "fak-teknik"},
                                                                  {"nama", "Informatika"}},
                                                                 {{"id", "ps-sipil"},
                                                                  {"fakultasId", "fak-teknik"},
                                                                  {"nama", "Teknik Sipil"}}})}},
                            {{"id", "fak-ekonomi"},
                             {"nama", "Fakultas Ekonomi dan Bisnis"},
                             {"programStudi", wire::Json::array({{{"id", "ps-man"},
                                                                  {"fakultasId", "fak-ekonomi"},
                                                                  {"nama", "Manajemen"}}})}}})},
        {kSecondLibraryId,
         wire::Json::array(
             {{{"id", "fak-mesin"},
               {"nama", "Jurusan Teknik Mesin"},
               {"programStudi", wire::Json::array({{{"id", "ps-d3-mesin"},
                                                    {"fakultasId", "fak-mesin"},
                                                    {"nama", "D3 Teknik Mesin"}}})}}})}};

    // Compares the text under key exactly, case included, and returns the first match, so of two
    // libraries with the same value the later one is not reached. A record without the key counts
    // as having an empty text. The key must hold texts: tahunBerdiri is a number in the first
    // library, and reading it as a string would throw. The pointer leads into libraries and must
    // not be kept after the array changes.
    const wire::Json* byKey(const char* key, const QString& value) const {
        for (const wire::Json& item : libraries) {
            if (item.value(key, std::string()) == value.toStdString())
                return &item;
        }
        return nullptr;
    }
    // "SMD02" finds the second library, "smd02" finds nothing and gives null.
    const wire::Json* byCode(const QString& code) const { return byKey("kode", code); }
    const wire::Json* byId(const QString& id) const { return byKey("id", id); }
};

} // namespace fake_library
