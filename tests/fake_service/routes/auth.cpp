// The member's account: sign-in, registration, recovery, password change, profile and photo,
// sign-out, start-up validation and account deletion.
#include "fake_body_checks.h"
#include "fake_routes.h"
#include "routes/fake_account_data.h"

using fake_account::pick;
using fake_account::profileOf;
using fake_checks::text;
using wire::Json;

namespace {

// Returns null when the request came without a valid bearer. Otherwise it is a pointer to the auth
// store's own entry, so a caller that wants to change the member works on a copy.
const FakeMember* memberFor(FakeService& service, const FakeRequest& request) {
    return request.memberId ? service.auth().member(*request.memberId) : nullptr;
}

// Cuts the stored profile down to the fields of the login answer. The nested library is cut down
// separately, and only when it is an object, so a member without one passes through unchanged.
Json loginUser(const Json& profile) {
    Json user =
        pick(profile, {"id", "username", "passwordUpdatedAt", "email", "nama", "jenisKelamin",
                       "urlFotoProfil", "tokenForgotPassword", "tokenForgotPasswordExpiredAt",
                       "role", "perpustakaan", "penerbit", "createdAt", "updatedAt"});
    if (user["perpustakaan"].is_object())
        user["perpustakaan"] =
            pick(user["perpustakaan"], {"id", "createdAt", "updatedAt", "nama", "kode", "noTelepon",
                                        "deskripsi", "tahunBerdiri"});
    return user;
}

// The year of foundation as the validation answer types it (text).
Json yearAsText(const Json& year) {
    // A number such as 1987 becomes the text "1987" through dump(). Text is returned as it is
    // because dump() would put quotes inside it, and null stays null.
    return year.is_string() || year.is_null() ? year : Json(year.dump());
}

// ... and as the password change types it (a whole number).
Json yearAsNumber(const Json& year) {
    // `whole` turns true only for text that converts completely: "1987" gives 1987, while "abc",
    // null and a year that is already a number come back unchanged.
    bool whole = false;
    const qint64 number =
        year.is_string() ? QString::fromStdString(year.get<std::string>()).toLongLong(&whole) : 0;
    return whole ? Json(number) : year;
}

// Builds the "user" of the validation answer from the profile, then adds what the profile does not
// hold in this form: isAktif, and the library as the library state has it now.
Json validateUser(FakeService& service, const QString& memberId) {
    const Json& profile = profileOf(service, memberId);
    Json user = pick(profile,
                     {"id", "createdAt", "updatedAt", "username", "passwordUpdatedAt", "email",
                      "nama", "jenisKelamin", "noTelepon", "urlFotoProfil", "tokenForgotPassword",
                      "tokenForgotPasswordExpiredAt", "token", "role", "perpustakaan", "penerbit"});
    // The reverse of isPending, which registration sets to true, so a newly registered member
    // shows as not active. A profile without the field counts as active.
    user["isAktif"] = !profile.value("isPending", false);
    const FakeMember* member = service.auth().member(memberId);
    const auto& libraries = service.state<fake_library::FakeLibraryState>();
    // The library is looked up through the member's perpustakaanId. If the member or the library
    // is not found, the "perpustakaan" picked from the profile stays in place.
    if (const Json* library = member ? libraries.byId(member->perpustakaanId) : nullptr) {
        Json l = pick(*library, {"id", "createdAt", "updatedAt", "nama", "kode", "noTelepon",
                                 "deskripsi", "tahunBerdiri", "warnaDasar", "email", "namaPIC",
                                 "contactPersonPIC", "nomorIndukSekolah", "isAktif"});
        l["tahunBerdiri"] = yearAsText(l["tahunBerdiri"]);
        user["perpustakaan"] = l;
    }
    return user;
}

// Returns the first refusal, if there is one. Both arguments are evaluated before the call, so
// both checks run each time and the order only decides which answer is sent.
std::optional<FakeResponse> bodyError(std::optional<FakeResponse> first,
                                      std::optional<FakeResponse> second = std::nullopt) {
    return first ? first : second;
}

} // namespace

FAKE_SERVICE_ROUTES(auth) {
    // Runs for each new service and after each reset(), because both start with a new FakeAuth.
    // The password is stored as its SHA-256 hex, the form in which the login route compares it.
    service.auth().addMember(
        {QString::fromUtf8(fake_account::kLibrarianId),
         QString::fromUtf8(fake_account::kLibrarianUsername),
         FakeAuth::sha256Hex(QString::fromUtf8(fake_account::kLibrarianPassword)),
         QString::fromUtf8(fake_sample::kLibraryId), Json::object()});

    service.route(
        "POST", "/auth/login",
        [&service](FakeRequest& request) {
            if (auto refused = bodyError(
                    fake_checks::keysInOrder(request, {"username", "password", "idPerpustakaan"}),
                    fake_checks::texts(request, {"username", "password", "idPerpustakaan"})))
                return *refused;
            const Json body = request.json();
            const FakeMember* member = service.auth().memberByUsername(text(body, "username"));
            const auto& account = service.state<fake_account::FakeAccountState>();
            // The "password" in the body must already be the hash, as it is compared directly with
            // the stored one. An unknown name, a wrong password and a deleted account get the same
            // answer. The deleted set is needed because account deletion leaves the member in the
            // auth store.
            if (!member || member->passwordHash != text(body, "password") ||
                account.deletedMembers.contains(member->id))
                return FakeResponse::error(400, QStringLiteral("Username atau password salah"));
            // Reached only with the right password, so a request with both a wrong password and a
            // wrong library gets the message above.
            if (member->perpustakaanId != text(body, "idPerpustakaan"))
                return FakeResponse::error(
                    400, QStringLiteral("Akun tidak terdaftar di perpustakaan ini"));
            const FakeTokens tokens = service.auth().issueTokens(member->id);
            return FakeResponse::result(
                {{"user", loginUser(profileOf(service, member->id))},
                 {"token",
                  {{"accessToken", tokens.accessToken}, {"refreshToken", tokens.refreshToken}}}});
        },
        FakeAccess::Open);

    service.route(
        "POST", "/auth/register",
        [&service](FakeRequest& request) {
            // "noTelepon" is checked as text along with these keys. "profil" is left out of the
            // text check and is stored as whatever kind of JSON it came in.
            const QStringList keys{"username", "email", "password", "nama", "kodePerpustakaan"};
            if (auto refused =
                    bodyError(fake_checks::keysInOrder(request, keys, {"noTelepon", "profil"}),
                              fake_checks::texts(request, keys + QStringList{"noTelepon"})))
                return *refused;
            const Json body = request.json();
            const auto& libraries = service.state<fake_library::FakeLibraryState>();
            const Json* library = libraries.byCode(text(body, "kodePerpustakaan"));
            // An unknown library code ends the request before the other fields are judged, so it
            // gives 404 even when the email is bad as well.
            if (!library)
                return FakeResponse::error(404, QStringLiteral("Perpustakaan tidak ditemukan"));
            // Problems are collected so that one answer can name them all: a taken username with
            // the email "x" gives an array of two messages. Here "message" is an array, where most
            // refusals send a plain string.
            Json problems = Json::array();
            if (service.auth().memberByUsername(text(body, "username")))
                problems.push_back("username sudah digunakan");
            if (!text(body, "email").contains(QLatin1Char('@')))
                problems.push_back("email tidak valid");
            if (!problems.empty())
                return FakeResponse::error(400, problems);

            auto& account = service.state<fake_account::FakeAccountState>();
            // The counter lives in the account state, which reset() drops, so the same ids come up
            // again in every test.
            const QString id = QStringLiteral("anggota-baru-%1").arg(++account.registrations);
            const QString libraryId = QString::fromStdString((*library)["id"].get<std::string>());
            // The password is stored as received, without hashing. Login compares it in the same
            // way, so the client has to send the same form to both routes.
            service.auth().addMember(
                {id, text(body, "username"), text(body, "password"), libraryId, Json::object()});
            // A reference into the account state: what is written here is what the login, profile
            // and validation routes read later.
            Json& profile = profileOf(service, id);
            profile["email"] = body["email"];
            profile["nama"] = body["nama"];
            // These two may be absent, and indexing a const JSON object with a missing key is not
            // allowed, hence value() with null as the fallback.
            profile["noTelepon"] = body.value("noTelepon", Json());
            profile["profil"] = body.value("profil", Json());
            profile["isPending"] = true;
            profile["totalBukuFisikDipinjam"] = 0;
            // The answer carries no tokens, so the new member still has to sign in. The login
            // route does not look at isPending.
            return FakeResponse::result({{"user",
                                          {{"id", id.toStdString()},
                                           {"username", body["username"]},
                                           {"email", body["email"]},
                                           {"nama", body["nama"]},
                                           {"jenisKelamin", nullptr},
                                           {"noTelepon", profile["noTelepon"]},
                                           {"isAktif", false},
                                           {"roleId", "role-anggota"},
                                           {"perpustakaanId", libraryId.toStdString()},
                                           {"poin", 0},
                                           {"createdAt", "2024-06-01T00:00:00.000Z"},
                                           {"updatedAt", "2024-06-01T00:00:00.000Z"}}}},
                                        201);
        },
        FakeAccess::Open);

    service.route(
        "POST", "/auth/forgot-password",
        [&service](FakeRequest& request) {
            if (auto refused = bodyError(fake_checks::keysInOrder(request, {"email"}),
                                         fake_checks::texts(request, {"email"})))
                return *refused;
            const QString email = text(request.json(), "email");
            // Goes through the members and answers for the first one whose profile has this email.
            // The comparison is exact, so upper and lower case matter.
            for (const FakeMember& member : service.auth().members()) {
                Json profile = profileOf(service, member.id);
                if (profile.value("email", std::string()) != email.toStdString())
                    continue;
                Json user = pick(profile, {"id", "username", "passwordUpdatedAt", "email", "nama",
                                           "jenisKelamin", "urlFotoProfil"});
                // Built from the member id, so a test can predict it: "anggota-1" gets
                // "pemulihan-anggota-1". It is put only into the answer; the stored profile is not
                // changed.
                user["tokenForgotPassword"] = "pemulihan-" + member.id.toStdString();
                user["tokenForgotPasswordExpiredAt"] = "2030-01-01T00:00:00.000Z";
                user["createdAt"] = profile["createdAt"];
                user["updatedAt"] = profile["updatedAt"];
                return FakeResponse::result({{"user", user}});
            }
            return FakeResponse::error(404, QStringLiteral("Email tidak terdaftar"));
        },
        FakeAccess::Open);

    service.route("PATCH", "/auth/change-password", [&service](FakeRequest& request) {
        if (auto refused =
                bodyError(fake_checks::keysInOrder(request, {"currentPassword", "newPassword"}),
                          fake_checks::texts(request, {"currentPassword", "newPassword"})))
            return *refused;
        const Json body = request.json();
        const FakeMember* known = memberFor(service, request);
        // A valid bearer does not prove that the member is still in the auth store, so this case
        // gets its own answer.
        if (!known)
            return FakeResponse::error(404, QStringLiteral("Akun tidak ditemukan"));
        // A copy, because `known` points to a const entry in the auth store. The changed copy goes
        // back through addMember() under the same id.
        FakeMember member = *known;
        // Both passwords arrive in their stored form, so the old one is compared and the new one
        // kept without hashing.
        if (member.passwordHash != text(body, "currentPassword"))
            return FakeResponse::error(400, QStringLiteral("Password lama salah"));
        member.passwordHash = text(body, "newPassword");
        service.auth().addMember(member);
        const Json& profile = profileOf(service, member.id);
        Json result =
            pick(profile, {"id", "createdAt", "updatedAt", "username", "passwordUpdatedAt", "email",
                           "nama", "jenisKelamin", "urlFotoProfil", "tokenForgotPassword",
                           "tokenForgotPasswordExpiredAt", "role", "perpustakaan"});
        if (result["perpustakaan"].is_object()) {
            Json& library = result["perpustakaan"];
            library = pick(library, {"id", "createdAt", "updatedAt", "nama", "kode", "noTelepon",
                                     "deskripsi", "tahunBerdiri"});
            // The validation answer gives this same field as text, so a client has to read both
            // kinds.
            library["tahunBerdiri"] = yearAsNumber(library["tahunBerdiri"]);
        }
        // A new pair is issued, but only its access token is part of this answer.
        result["token"] = {{"accessToken", service.auth().issueTokens(member.id).accessToken}};
        return FakeResponse::result(result);
    });

    service.route("GET", "/auth/profile", [&service](FakeRequest& request) {
        // memberId can be read without a check here and in the other routes with default access:
        // answer() has already sent 401 when it was not set.
        return FakeResponse::result(profileOf(service, *request.memberId));
    });

    service.route("PATCH", "/auth/update-your-profile", [&service](FakeRequest& request) {
        // All five keys are optional. The order of the list matters twice: it is the order given
        // to the key check, and mid(0, 3) takes the first three, "nama", "noTelepon" and
        // "jenisKelamin", as the ones that must be text.
        const QStringList keys{"nama", "noTelepon", "jenisKelamin", "profil", "kategoriMinat"};
        if (auto refused = bodyError(fake_checks::keysInOrder(request, {}, keys),
                                     fake_checks::texts(request, keys.mid(0, 3))))
            return *refused;
        const Json body = request.json();
        // The fallback only lets an absent field pass the test below. It is not stored, because
        // the loop further down copies just the keys found in the body.
        const Json gender = body.value("jenisKelamin", Json("Perempuan"));
        if (gender != "Laki-Laki" && gender != "Perempuan")
            return FakeResponse::error(400, Json::array({"jenisKelamin tidak valid"}));
        if (body.contains("kategoriMinat")) {
            const Json& ids = body["kategoriMinat"];
            // An empty array passes, so a member can clear all chosen categories.
            if (!ids.is_array() ||
                !std::all_of(ids.begin(), ids.end(), [](const Json& id) { return id.is_string(); }))
                return FakeResponse::error(400, Json::array({"kategoriMinat tidak valid"}));
        }
        // The profile is touched only after every check has passed, so a refused request leaves it
        // as it was. Keys missing from the body keep their stored values.
        Json& profile = profileOf(service, *request.memberId);
        for (auto it = body.begin(); it != body.end(); ++it)
            profile[it.key()] = it.value();
        return FakeResponse::result(profile);
    });

    service.route("PATCH", "/auth/foto-profil", [&service](FakeRequest& request) {
        // One file part "foto" declared as JPEG.
        const bool multipart = request.header("content-type").startsWith("multipart/form-data");
        // The parts are not parsed. The raw body only has to contain both strings, spelled exactly
        // like this, and the image data itself is neither examined nor kept.
        if (!multipart || !request.body.contains("name=\"foto\"") ||
            !request.body.contains("Content-Type: image/jpeg"))
            return FakeResponse::error(400, QStringLiteral("Foto tidak valid"));
        auto& account = service.state<fake_account::FakeAccountState>();
        Json& profile = profileOf(service, *request.memberId);
        // Counting up gives each upload a different id, so a client can tell that its photo
        // changed even when the same picture is sent twice.
        profile["assetFotoProfilId"] = "foto-" + std::to_string(++account.photoUploads);
        return FakeResponse::result({{"assetFotoProfilId", profile["assetFotoProfilId"]}});
    });

    service.route("DELETE", "/auth/foto-profil", [&service](FakeRequest& request) {
        if (auto refused = fake_checks::noBody(request))
            return *refused;
        // Set to null rather than erased, so the key stays in the profile answer. The reply has no
        // body, unlike the enveloped answers of the other routes here.
        profileOf(service, *request.memberId)["assetFotoProfilId"] = nullptr;
        return FakeResponse::empty(200);
    });

    // An expired bearer gets 401 here as anywhere: the session it names is not ended.
    service.route("POST", "/auth/logout", [&service](FakeRequest& request) {
        if (auto refused = fake_checks::noBody(request))
            return *refused;
        // Works on the member id, not on the one token the request came with.
        service.auth().signOut(*request.memberId);
        return FakeResponse::result(Json::object());
    });

    // Answers signed in or not; "user" is null without a valid bearer.
    service.route(
        "POST", "/auth/validate",
        [&service](FakeRequest& request) {
            if (auto refused = fake_checks::noBody(request))
                return *refused;
            const auto& account = service.state<fake_account::FakeAccountState>();
            // Open access means that a missing or expired bearer leads to a null user here, not to
            // 401, and the unauthorizedNext fault does not affect this route. The versions come
            // from the account state, so a test can change them through service.state().
            return FakeResponse::result(
                {{"user", request.memberId ? validateUser(service, *request.memberId) : Json()},
                 {"version", account.versions}});
        },
        FakeAccess::Open);

    service.route("DELETE", "/user/akun-saya", [&service](FakeRequest& request) {
        if (auto refused = fake_checks::noBody(request))
            return *refused;
        auto& account = service.state<fake_account::FakeAccountState>();
        // The member stays in the auth store, and it is this set that makes the login route refuse
        // the account. reset() brings the account back, as it drops the account state and replaces
        // the auth store.
        account.deletedMembers.insert(*request.memberId);
        account.profiles.erase(*request.memberId);
        service.auth().signOut(*request.memberId);
        return FakeResponse::result({{"message", "Akun berhasil dihapus"}});
    });
}
