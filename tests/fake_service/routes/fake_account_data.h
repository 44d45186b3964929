/*
 * Keeps the account data that the account routes share, and builds member profiles on demand.
 * profileOf joins a member from the auth store with that member's library and stores the result in
 * FakeAccountState. Later calls return the stored JSON by reference, so edits by a route or a test
 * persist. The state also holds counters, received interest forms and release data with starting
 * values.
 */
#pragma once

// The members' profiles and the service's release list, shared by the account route files.
// Tests change them through service.state<fake_account::FakeAccountState>().

#include "fake_service.h"
#include "routes/fake_library_data.h"

#include <QSet>

#include <map>

namespace fake_account {

// A librarian: signs in like a member but is not an "Anggota".
inline constexpr char kLibrarianId[] = "pustakawan-1";
inline constexpr char kLibrarianUsername[] = "pustakawan";
inline constexpr char kLibrarianPassword[] = "rahasia123";

// Copies the named keys and nothing else. A key the object lacks comes out as null instead of
// being left out: picking a and b from {a: 1} gives {a: 1, b: null}.
inline wire::Json pick(const wire::Json& object, std::initializer_list<const char*> keys) {
    wire::Json out = wire::Json::object();
    for (const char* key : keys)
        out[key] = object.value(key, wire::Json());
    return out;
}

struct FakeAccountState {
    // Member id -> the profile as "/auth/profile" answers it; made from the member on first use.
    std::map<QString, wire::Json> profiles;
    // profileOf does not look at this set and would still build or return a profile for such a
    // member, so a route that must treat the member as gone has to check here itself.
    QSet<QString> deletedMembers;
    wire::Json interests = wire::Json::array(); // interest forms received
    int photoUploads = 0;
    int registrations = 0;
    wire::Json versions = {
        {"android", {{"updatedAt", "2024-05-01"}, {"versionCode", 3}, {"versionName", "1.2.0"}}},
        {"iOS", {{"updatedAt", "2024-05-01"}, {"versionCode", 3}, {"versionName", "1.2.0"}}},
        {"macos", {{"updatedAt", "2024-05-01"}, {"versionCode", 1}, {"versionName", "1.0.0"}}},
        {"windows", nullptr}};
};

// Cuts the full library record down to the fields a profile shows; a field added to the record
// does not appear in profiles until it is named here.
inline wire::Json profileLibrary(const wire::Json& library) {
    return pick(library, {"id", "createdAt", "updatedAt", "nama", "namaPerguruanTinggi", "kode",
                          "noTelepon", "deskripsi", "tahunBerdiri", "warnaDasar", "isAktif"});
}

// The member's profile, made from the member list on first use.
inline wire::Json& profileOf(FakeService& service, const QString& memberId) {
    // Once stored, a profile is no longer tied to its sources: later changes to the member or
    // library do not reach it.
    auto& state = service.state<FakeAccountState>();
    auto it = state.profiles.find(memberId);
    if (it != state.profiles.end())
        return it->second;
    // May be null for an unknown id. Such an id still gets a profile, with empty username and
    // email and a null library, and it is stored like the others.
    const FakeMember* member = service.auth().member(memberId);
    const auto& libraries = service.state<fake_library::FakeLibraryState>();
    const wire::Json* library = member ? libraries.byId(member->perpustakaanId) : nullptr;
    // Two ids get special values: the librarian's role and name, and the sample member's name,
    // email, membership number and one borrowed printed book. Other members get the plain
    // "Anggota" values.
    const bool librarian = memberId == QLatin1String(kLibrarianId);
    const bool sample = memberId == QLatin1String(fake_sample::kMemberId);
    wire::Json profile = {
        {"id", memberId.toStdString()},
        {"createdAt", "2023-08-17T02:00:00.000Z"},
        {"updatedAt", "2024-02-01T02:00:00.000Z"},
        {"username", member ? member->username.toStdString() : ""},
        {"passwordUpdatedAt", "2024-02-01T02:00:00.000Z"},
        {"email", sample ? fake_sample::kMemberEmail
                         : (member ? member->username + "@velmora.test" : QString()).toStdString()},
        {"nama", sample ? fake_sample::kMemberName : (librarian ? "Pustakawan Contoh" : "Anggota")},
        {"jenisKelamin", "Perempuan"},
        {"urlFotoProfil", nullptr},
        {"assetFotoProfilId", nullptr},
        {"tokenForgotPassword", nullptr},
        {"tokenForgotPasswordExpiredAt", nullptr},
        {"token", "25.00"},
        {"role", {{"nama", librarian ? "Pustakawan" : "Anggota"}}},
        {"perpustakaan", library ? profileLibrary(*library) : wire::Json()},
        {"penerbit", nullptr},
        {"totalBukuFisikDipinjam", sample ? 1 : 0},
        {"nomorKeanggotaan", sample ? "VLM-2021-0001" : ""},
        {"isPending", false},
        {"noTelepon", "081234567890"},
        {"kategoriMinat", wire::Json::array()},
        {"profil",
         {{"id", "profil-" + memberId.toStdString()},
          {"civitas", "Mahasiswa"},
          {"nim", "2101001"},
          {"nip", nullptr},
          {"nidn", nullptr},
          {"programStudi", "Informatika"},
          {"fakultas", "Fakultas Teknik"},
          {"unitKerja", nullptr},
          {"tahunMasuk", "2021"},
          {"tahunLulus", nullptr},
          {"tanggalLahir", "2003-04-05"},
          {"statusMahasiswa", "Aktif"}}}};
    // The reference stays valid when more profiles are added, because std::map does not move its
    // elements on insertion. It ends if the entry is erased.
    return state.profiles.emplace(memberId, std::move(profile)).first->second;
}

} // namespace fake_account
