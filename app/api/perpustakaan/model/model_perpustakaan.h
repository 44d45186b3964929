#pragma once

// A library: the tenant of the service, with its code, names, logo, banners, address and rules.

#include "api/json/wire_fields.h"
#include "api/records/asset_records.h"

#include <QMetaType>

namespace model_perpustakaan {

using AssetLogo = asset_records::Asset;
using Banner = asset_records::AssetName;

struct Alamat {
    std::optional<QString> detailAlamat;
    std::optional<QString> kelurahan;
    std::optional<QString> kecamatan;
    std::optional<QString> kabupatenKota;
    std::optional<QString> provinsi;
    std::optional<QString> kodePos;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Alamat, detailAlamat, kelurahan, kecamatan, kabupatenKota,
                                      provinsi, kodePos));
    }
    friend bool operator==(const Alamat&, const Alamat&) = default;
};

struct Perpustakaan {
    // Sent as "idPerpustakaan" at sign-in; a record without one names no library.
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> nama;
    std::optional<QString> namaPerguruanTinggi;
    // The code members type.
    std::optional<QString> kode;
    std::optional<QString> noTelepon;
    std::optional<QString> deskripsi;
    // Shown in whatever JSON form it comes.
    wire::Json tahunBerdiri;
    std::optional<QString> warnaDasar;
    std::optional<QString> email;
    std::optional<QString> namaPIC;
    std::optional<QString> contactPersonPIC;
    std::optional<QString> NPSN;
    std::optional<AssetLogo> assetLogo;
    QList<Banner> banner;
    std::optional<bool> isAktif;
    std::optional<Alamat> alamat;
    // The rules document (a PDF asset).
    std::optional<AssetLogo> assetTataTertib;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Perpustakaan, id, createdAt, updatedAt, nama,
                                      namaPerguruanTinggi, kode, noTelepon, deskripsi, tahunBerdiri,
                                      warnaDasar, email, namaPIC, contactPersonPIC, NPSN, assetLogo,
                                      banner, isAktif, alamat, assetTataTertib));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

} // namespace model_perpustakaan

// A library travels between screens (route arguments) as itself, not as a JSON map.
Q_DECLARE_METATYPE(model_perpustakaan::Perpustakaan)

using model_perpustakaan::Alamat;
using model_perpustakaan::AssetLogo;
