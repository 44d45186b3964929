#pragma once

// A library: the tenant of the service, with its code, names, logo, banners, address and rules.

#include "api/json/wire_fields.h"

#include <QMetaType>

namespace model_perpustakaan {

// An uploaded file's reference: the logo and the rules document.
struct AssetLogo {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> originalName;
    std::optional<qint64> size;

    static auto wireFields() {
        return wire::fields(wire::field("id", &AssetLogo::id),
                            wire::field("createdAt", &AssetLogo::createdAt),
                            wire::field("updatedAt", &AssetLogo::updatedAt),
                            wire::field("originalName", &AssetLogo::originalName),
                            wire::field("size", &AssetLogo::size));
    }
    friend bool operator==(const AssetLogo&, const AssetLogo&) = default;
};

struct Alamat {
    std::optional<QString> detailAlamat;
    std::optional<QString> kelurahan;
    std::optional<QString> kecamatan;
    std::optional<QString> kabupatenKota;
    std::optional<QString> provinsi;
    std::optional<QString> kodePos;

    static auto wireFields() {
        return wire::fields(wire::field("detailAlamat", &Alamat::detailAlamat),
                            wire::field("kelurahan", &Alamat::kelurahan),
                            wire::field("kecamatan", &Alamat::kecamatan),
                            wire::field("kabupatenKota", &Alamat::kabupatenKota),
                            wire::field("provinsi", &Alamat::provinsi),
                            wire::field("kodePos", &Alamat::kodePos));
    }
    friend bool operator==(const Alamat&, const Alamat&) = default;
};

struct Banner {
    // The banner's asset id.
    std::optional<QString> id;
    std::optional<QString> originalName;

    static auto wireFields() {
        return wire::fields(wire::field("id", &Banner::id),
                            wire::field("originalName", &Banner::originalName));
    }
    friend bool operator==(const Banner&, const Banner&) = default;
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
        using T = Perpustakaan;
        return wire::fields(
            wire::field("id", &T::id), wire::field("createdAt", &T::createdAt),
            wire::field("updatedAt", &T::updatedAt), wire::field("nama", &T::nama),
            wire::field("namaPerguruanTinggi", &T::namaPerguruanTinggi),
            wire::field("kode", &T::kode), wire::field("noTelepon", &T::noTelepon),
            wire::field("deskripsi", &T::deskripsi), wire::field("tahunBerdiri", &T::tahunBerdiri),
            wire::field("warnaDasar", &T::warnaDasar), wire::field("email", &T::email),
            wire::field("namaPIC", &T::namaPIC),
            wire::field("contactPersonPIC", &T::contactPersonPIC), wire::field("NPSN", &T::NPSN),
            wire::field("assetLogo", &T::assetLogo), wire::field("banner", &T::banner),
            wire::field("isAktif", &T::isAktif), wire::field("alamat", &T::alamat),
            wire::field("assetTataTertib", &T::assetTataTertib));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

} // namespace model_perpustakaan

// A library travels between screens (route arguments) as itself, not as a JSON map.
Q_DECLARE_METATYPE(model_perpustakaan::Perpustakaan)

using model_perpustakaan::Alamat;
using model_perpustakaan::AssetLogo;
