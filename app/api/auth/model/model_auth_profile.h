#pragma once

// The signed-in member's profile, from the profile read and the profile update.

#include "api/json/wire_fields.h"
#include "api/records/member_records.h"

namespace model_auth_profile {

using member_records::Role;

// Reading interests: absent stays absent (not an empty list); every element becomes its text
// form (a number its decimal text, a JSON null the text "null").
struct KategoriMinatRule {
    void read(const wire::Json* v, std::optional<QList<QString>>& member) const {
        member.reset();
        if (wire::isAbsent(v))
            return;
        if (!v->is_array())
            wire::fail("list", *v);
        QList<QString> texts;
        texts.reserve(qsizetype(v->size()));
        for (const wire::Json& element : *v)
            texts.append(QString::fromStdString(
                element.is_string() ? element.get_ref<const std::string&>() : element.dump()));
        member = std::move(texts);
    }
    wire::Json write(const std::optional<QList<QString>>& member) const {
        if (!member)
            return nullptr;
        wire::Json out = wire::Json::array();
        for (const QString& text : *member)
            out.push_back(text.toStdString());
        return out;
    }
};

struct Perpustakaan {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> nama;
    std::optional<QString> namaPerguruanTinggi;
    std::optional<QString> kode;
    std::optional<QString> noTelepon;
    std::optional<QString> deskripsi;
    wire::Json tahunBerdiri;
    std::optional<QString> warnaDasar;
    std::optional<bool> isAktif;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Perpustakaan, id, createdAt, updatedAt, nama,
                                      namaPerguruanTinggi, kode, noTelepon, deskripsi, tahunBerdiri,
                                      warnaDasar, isAktif));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

// The academic part of the profile. Years and the date of birth are texts.
struct ProfilAkademik {
    std::optional<QString> id;
    // "Mahasiswa", "Alumni", "Dosen" or "Staf".
    std::optional<QString> civitas;
    std::optional<QString> nim;
    std::optional<QString> nip;
    std::optional<QString> nidn;
    std::optional<QString> programStudi;
    std::optional<QString> fakultas;
    std::optional<QString> unitKerja;
    std::optional<QString> tahunMasuk;
    std::optional<QString> tahunLulus;
    std::optional<QString> tanggalLahir;
    std::optional<QString> statusMahasiswa;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(ProfilAkademik, id, civitas, nim, nip, nidn, programStudi,
                                      fakultas, unitKerja, tahunMasuk, tahunLulus, tanggalLahir,
                                      statusMahasiswa));
    }
    friend bool operator==(const ProfilAkademik&, const ProfilAkademik&) = default;

    // Comparisons of the kind of member are exact (case and spaces count).
    bool punyaStatusMahasiswa() const { return civitas == QStringLiteral("Mahasiswa"); }

    // The identity number for the kind of member; a lecturer without NIDN falls back to the NIP.
    std::optional<QString> nomorInduk() const {
        if (civitas == QStringLiteral("Dosen"))
            return adaIsi(nidn) ? nidn : nip;
        if (civitas == QStringLiteral("Staf"))
            return nip;
        return nim;
    }

    QString labelNomorInduk() const {
        if (civitas == QStringLiteral("Dosen")) {
            if (adaIsi(nidn))
                return QStringLiteral("NIDN/NIDK");
            if (adaIsi(nip))
                return QStringLiteral("NIP");
            return QStringLiteral("NIDN/NIDK");
        }
        if (civitas == QStringLiteral("Staf"))
            return QStringLiteral("NIP");
        return QStringLiteral("NIM");
    }

private:
    static bool adaIsi(const std::optional<QString>& text) { return text && !text->isEmpty(); }
};

struct AuthProfile {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> username;
    std::optional<wire::WireDateTime> passwordUpdatedAt;
    std::optional<QString> email;
    std::optional<QString> nama;
    // "Laki-Laki" or "Perempuan".
    std::optional<QString> jenisKelamin;
    wire::Json urlFotoProfil;
    // Empty or absent: no photo.
    std::optional<QString> assetFotoProfilId;
    std::optional<QString> tokenForgotPassword;
    std::optional<wire::WireDateTime> tokenForgotPasswordExpiredAt;
    // The token balance as decimal text; whole-number views take the part before the first ".".
    std::optional<QString> token;
    std::optional<Role> role;
    std::optional<Perpustakaan> perpustakaan;
    wire::Json penerbit;
    std::optional<qint64> totalBukuFisikDipinjam;
    std::optional<QString> nomorKeanggotaan;
    // True: the account awaits approval; false or absent: active.
    std::optional<bool> isPending;
    std::optional<QString> noTelepon;
    // Ids of catalogue categories chosen as reading interests; absent is not the empty list.
    std::optional<QList<QString>> kategoriMinat;
    std::optional<ProfilAkademik> profil;

    static auto wireFields() {
        return wire::fields(
            WIRE_KEYS(AuthProfile, id, createdAt, updatedAt, username, passwordUpdatedAt, email,
                      nama, jenisKelamin, urlFotoProfil, assetFotoProfilId, tokenForgotPassword,
                      tokenForgotPasswordExpiredAt, token, role, perpustakaan, penerbit,
                      totalBukuFisikDipinjam, nomorKeanggotaan, isPending, noTelepon),
            WIRE_FIELD(AuthProfile, kategoriMinat, KategoriMinatRule{}),
            WIRE_KEYS(AuthProfile, profil));
    }
    friend bool operator==(const AuthProfile&, const AuthProfile&) = default;
};

} // namespace model_auth_profile

using model_auth_profile::AuthProfile;
using model_auth_profile::ProfilAkademik;
