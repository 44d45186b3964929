#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_koleksi {

// The member's own copy of a book: flat, with names instead of records.
struct BukuAnggota {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> namaKategori{};
    std::optional<QString> namaPenerbit{};
    std::optional<QString> judul{};
    std::optional<QString> sinopsis{};
    std::optional<qint64> jumlahHalaman{};
    std::optional<QString> tahunTerbit{};
    std::optional<QString> isbn{};
    std::optional<QString> eIsbn{};
    std::optional<QString> bahasa{};
    std::optional<QString> penulis{};
    std::optional<QString> ilustrator{};
    std::optional<QString> assetSampulId{};
    std::optional<QString> assetBukuId{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &BukuAnggota::id), wire::field("createdAt", &BukuAnggota::createdAt),
            wire::field("updatedAt", &BukuAnggota::updatedAt),
            wire::field("namaKategori", &BukuAnggota::namaKategori),
            wire::field("namaPenerbit", &BukuAnggota::namaPenerbit),
            wire::field("judul", &BukuAnggota::judul),
            wire::field("sinopsis", &BukuAnggota::sinopsis),
            wire::field("jumlahHalaman", &BukuAnggota::jumlahHalaman),
            wire::field("tahunTerbit", &BukuAnggota::tahunTerbit),
            wire::field("isbn", &BukuAnggota::isbn), wire::field("eIsbn", &BukuAnggota::eIsbn),
            wire::field("bahasa", &BukuAnggota::bahasa),
            wire::field("penulis", &BukuAnggota::penulis),
            wire::field("ilustrator", &BukuAnggota::ilustrator),
            wire::field("assetSampulId", &BukuAnggota::assetSampulId),
            wire::field("assetBukuId", &BukuAnggota::assetBukuId));
    }
    friend bool operator==(const BukuAnggota&, const BukuAnggota&) = default;
};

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
        return wire::fields(
            wire::field("id", &Payload::id), wire::field("createdAt", &Payload::createdAt),
            wire::field("updatedAt", &Payload::updatedAt), wire::field("tipe", &Payload::tipe),
            wire::field("harga", &Payload::harga), wire::field("waktuHabis", &Payload::waktuHabis),
            wire::field("bukuAnggota", &Payload::bukuAnggota),
            wire::field("bukuId", &Payload::bukuId));
    }
    friend bool operator==(const Payload&, const Payload&) = default;
};

// One page of the member's collection.
struct ModelKoleksi {
    std::optional<qint64> totalAllData{};
    std::optional<qint64> totalData{};
    std::optional<qint64> limit{};
    std::optional<qint64> totalPage{};
    std::optional<qint64> currentPage{};
    std::optional<qint64> lastPage{};
    std::optional<qint64> nextPage{};
    wire::Json previousPage{};
    QList<Payload> payload{};

    static auto wireFields() {
        return wire::fields(wire::field("totalAllData", &ModelKoleksi::totalAllData),
                            wire::field("totalData", &ModelKoleksi::totalData),
                            wire::field("limit", &ModelKoleksi::limit),
                            wire::field("totalPage", &ModelKoleksi::totalPage),
                            wire::field("currentPage", &ModelKoleksi::currentPage),
                            wire::field("lastPage", &ModelKoleksi::lastPage),
                            wire::field("nextPage", &ModelKoleksi::nextPage),
                            wire::field("previousPage", &ModelKoleksi::previousPage),
                            wire::field("payload", &ModelKoleksi::payload));
    }
    friend bool operator==(const ModelKoleksi&, const ModelKoleksi&) = default;
};

} // namespace model_koleksi

using model_koleksi::ModelKoleksi;
