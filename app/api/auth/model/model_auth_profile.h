#pragma once

// The signed-in member's profile, from the profile read and the profile update.

#include "api/json/wire_fields.h"

namespace model_auth_profile {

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

struct Role {
    std::optional<QString> nama;

    static auto wireFields() { return wire::fields(wire::field("nama", &Role::nama)); }
    friend bool operator==(const Role&, const Role&) = default;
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
        using T = Perpustakaan;
        return wire::fields(
            wire::field("id", &T::id), wire::field("createdAt", &T::createdAt),
            wire::field("updatedAt", &T::updatedAt), wire::field("nama", &T::nama),
            wire::field("namaPerguruanTinggi", &T::namaPerguruanTinggi),
            wire::field("kode", &T::kode), wire::field("noTelepon", &T::noTelepon),
            wire::field("deskripsi", &T::deskripsi), wire::field("tahunBerdiri", &T::tahunBerdiri),
            wire::field("warnaDasar", &T::warnaDasar), wire::field("isAktif", &T::isAktif));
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
        using T = ProfilAkademik;
        return wire::fields(
            wire::field("id", &T::id), wire::field("civitas", &T::civitas),
            wire::field("nim", &T::nim), wire::field("nip", &T::nip), wire::field("nidn", &T::nidn),
            wire::field("programStudi", &T::programStudi), wire::field("fakultas", &T::fakultas),
            wire::field("unitKerja", &T::unitKerja), wire::field("tahunMasuk", &T::tahunMasuk),
            wire::field("tahunLulus", &T::tahunLulus),
            wire::field("tanggalLahir", &T::tanggalLahir),
            wire::field("statusMahasiswa", &T::statusMahasiswa));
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
        using T = AuthProfile;
        return wire::fields(
            wire::field("id", &T::id), wire::field("createdAt", &T::createdAt),
            wire::field("updatedAt", &T::updatedAt), wire::field("username", &T::username),
            wire::field("passwordUpdatedAt", &T::passwordUpdatedAt),
            wire::field("email", &T::email), wire::field("nama", &T::nama),
            wire::field("jenisKelamin", &T::jenisKelamin),
            wire::field("urlFotoProfil", &T::urlFotoProfil),
            wire::field("assetFotoProfilId", &T::assetFotoProfilId),
            wire::field("tokenForgotPassword", &T::tokenForgotPassword),
            wire::field("tokenForgotPasswordExpiredAt", &T::tokenForgotPasswordExpiredAt),
            wire::field("token", &T::token), wire::field("role", &T::role),
            wire::field("perpustakaan", &T::perpustakaan), wire::field("penerbit", &T::penerbit),
            wire::field("totalBukuFisikDipinjam", &T::totalBukuFisikDipinjam),
            wire::field("nomorKeanggotaan", &T::nomorKeanggotaan),
            wire::field("isPending", &T::isPending), wire::field("noTelepon", &T::noTelepon),
            wire::field("kategoriMinat", &T::kategoriMinat, KategoriMinatRule{}),
            wire::field("profil", &T::profil));
    }
    friend bool operator==(const AuthProfile&, const AuthProfile&) = default;
};

} // namespace model_auth_profile

using model_auth_profile::AuthProfile;
using model_auth_profile::ProfilAkademik;
