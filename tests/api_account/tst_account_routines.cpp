// The account, library, faculty, FAQ and interest-form routines against the fake service: what
// each one sends (method, path, body keys in order, bearer) and what it reads back.
#include "api/auth/data/auth_change_password.h"
#include "api/auth/data/auth_forgot_password.h"
#include "api/auth/data/auth_login.h"
#include "api/auth/data/auth_logout.h"
#include "api/auth/data/auth_profile.h"
#include "api/auth/data/auth_register.h"
#include "api/auth/data/auth_update_foto_profil.h"
#include "api/auth/data/auth_update_profile.h"
#include "api/auth/data/auth_validate.h"
#include "api/fakultas/data/fakultas_perpustakaan.h"
#include "api/faq/data/get_faq.h"
#include "api/peminat/data/peminat_create.h"
#include "api/perpustakaan/data/perpustakaan_banner_default.h"
#include "api/perpustakaan/data/perpustakaan_get_one.h"
#include "api/perpustakaan/data/perpustakaan_get_publik.h"
#include "api/user/data/hapus_akun.h"
#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "routes/fake_account_data.h"
#include "routes/fake_library_data.h"
#include "wait_task.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QTest>

using wire::Json;

namespace {

// The routines under test send a password exactly as given, so the tests pass the SHA-256 hex of
// the sample password, never its plain text. It serves both as the login password and as the
// current password in the change request.
const QString kMemberPasswordHash =
    FakeAuth::sha256Hex(QString::fromUtf8(fake_sample::kMemberPassword));

// Joins the names of the body's top-level members in the order in which they were sent. The
// expected lists are not alphabetical ("username,email,..."), so comparing against them works only
// because Json keeps members in document order. Nested members, such as those inside "profil", are
// not listed.
QString keysOf(const QByteArray& body) {
    const Json json = Json::parse(body.toStdString());
    QStringList keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys << QString::fromStdString(it.key());
    return keys.join(',');
}

} // namespace

// One fixture serves the whole class, and each test follows the same path: prepare the fake
// service, run a routine to its end with waitTask(), then look at both the recorded request and
// the value read back. Slots ending in _data supply the rows for the slot of the same name, and
// QFETCH picks columns by their string name, so the names and types in both must agree.
class TstAccountRoutines : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

    // The one request the last call sent.
    FakeRequest lastRequest() {
        // Returns a copy, so a request kept in a local stays the same while later calls add to the
        // log. With nothing sent yet, the result is a default FakeRequest, and a comparison then
        // fails on its method or path instead of reading past the end of the list.
        const QList<FakeRequest> log = fake.service().requests();
        return log.isEmpty() ? FakeRequest{} : log.last();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. The tests rely
    // on it because several of them change what the service holds: one changes the member's
    // password, one deletes the account, one raises a version number.
    void init() { fake.reset(); }

    // The message column also selects the branch in the test: a non-empty text means a refusal
    // with exactly that text, an empty one means a user and tokens must come back.
    void loginSendsCredentialsInOrder_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("idPerpustakaan");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // empty: a result
        const QString member = QString::fromUtf8(fake_sample::kMemberUsername);
        const QString library = QString::fromUtf8(fake_sample::kLibraryId);
        QTest::newRow("member") << member << kMemberPasswordHash << library << 200 << QString();
        QTest::newRow("wrong password") << member << FakeAuth::sha256Hex("salah") << library << 400
                                        << "Username atau password salah";
        // The null QString turns into "" in the expected body, so this row also requires
        // idPerpustakaan to be sent as an empty string and not left out.
        QTest::newRow("no library id") << member << kMemberPasswordHash << QString() << 400
                                       << "Akun tidak terdaftar di perpustakaan ini";
    }
    void loginSendsCredentialsInOrder() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, idPerpustakaan);
        QFETCH(int, status);
        QFETCH(QString, message);
        // All three arguments are strings, and their order (library, password, username) is not
        // the order of the body. Swapping two of them still compiles; the body comparison below is
        // what catches it.
        const auto r = waitTask(login(idPerpustakaan, password, username));
        const FakeRequest sent = lastRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, QString("/auth/login"));
        // Comparing the dumped text instead of the Json values makes member order count: the same
        // three pairs in another order would fail.
        QCOMPARE(sent.json().dump(), (Json{{"username", username.toStdString()},
                                           {"password", password.toStdString()},
                                           {"idPerpustakaan", idPerpustakaan.toStdString()}})
                                         .dump());
        QCOMPARE(r.statusCode, status);
        if (!message.isEmpty()) {
            QVERIFY(!r.data);
            QCOMPARE(r.message(), message);
            return;
        }
        // A failed QVERIFY returns from the slot, so the lines below do not dereference a missing
        // user or token.
        QVERIFY(r.data && r.data->user && r.data->token);
        QCOMPARE(r.data->user->id, QString::fromUtf8(fake_sample::kMemberId));
        QCOMPARE(r.data->user->role->nama, QString("Anggota"));
        QCOMPARE(r.data->user->perpustakaan->id, idPerpustakaan);
        QVERIFY(!r.data->token->accessToken->isEmpty() && !r.data->token->refreshToken->isEmpty());
        QVERIFY(!sent.hasHeader("authorization")); // nothing stored before sign-in
    }

    void registerLeavesOutWhatIsNotGiven_data() {
        QTest::addColumn<QString>("noTelepon");
        QTest::addColumn<bool>("withProfil");
        QTest::addColumn<QString>("keys");
        // These five keys are sent in each row. The optional ones follow in a fixed order,
        // noTelepon before profil, as the "both" row shows. Here an empty telephone means "not
        // given", unlike in the profile update, where an empty one is sent.
        const QString base = "username,email,password,nama,kodePerpustakaan";
        QTest::newRow("neither") << QString() << false << base;
        QTest::newRow("telephone") << "0812" << false << base + ",noTelepon";
        QTest::newRow("profile") << QString() << true << base + ",profil";
        QTest::newRow("both") << "0812" << true << base + ",noTelepon,profil";
    }
    void registerLeavesOutWhatIsNotGiven() {
        QFETCH(QString, noTelepon);
        QFETCH(bool, withProfil);
        QFETCH(QString, keys);
        const std::optional<Json> profil =
            withProfil ? std::optional<Json>(Json{{"civitas", "Mahasiswa"}, {"nim", "123"}})
                       : std::nullopt;
        const QString password = FakeAuth::sha256Hex("sandi");
        const auto r =
            waitTask(registerAccount("baru@kampus.test", fake_library::kSecondLibraryCode,
                                     "Anggota Baru", noTelepon, password, profil, "baru"));
        QVERIFY2(r.data, qPrintable(r.message()));
        // The request carries the library's code while the answer carries its id, so this ties the
        // new account to the second library and not to the one the other sign-ins use.
        QCOMPARE(r.data->user->perpustakaanId, QString(fake_library::kSecondLibraryId));
        QCOMPARE(lastRequest().path, QString("/auth/register"));
        QCOMPARE(keysOf(lastRequest().body), keys);
        Json expected{{"username", "baru"},
                      {"email", "baru@kampus.test"},
                      {"password", password.toStdString()},
                      {"nama", "Anggota Baru"},
                      {"kodePerpustakaan", fake_library::kSecondLibraryCode}};
        if (!noTelepon.isEmpty())
            expected["noTelepon"] = noTelepon.toStdString();
        if (profil)
            expected["profil"] = *profil;
        // The key check above gives a short, readable mismatch; this one covers the values too.
        // The expected object must therefore be filled in sending order, with the optional members
        // added last.
        QCOMPARE(lastRequest().json().dump(), expected.dump());
    }

    void registerRefusalCarriesTheServiceMessages() {
        // Two inputs are wrong at once: the username belongs to the sample member and the email
        // has no @. Both complaints must survive, in that order, and message() without an argument
        // joins them with a line break.
        const auto r =
            waitTask(registerAccount("tanpa-at", fake_sample::kLibraryCode, "x", QString(), "x",
                                     std::nullopt, fake_sample::kMemberUsername));
        QVERIFY(!r.data);
        QCOMPARE(r.statusCode, 400);
        QCOMPARE(r.message(), QString("username sudah digunakan\nemail tidak valid"));
    }

    void recoveryAndPasswordChange() {
        // Runs before any sign-in, since someone who has forgotten the password has no session to
        // send. An address the service does not know gives 404.
        auto forgot = waitTask(forgotPassword(fake_sample::kMemberEmail));
        QVERIFY(forgot.data && forgot.data->user);
        QCOMPARE(lastRequest().json().dump(), Json({{"email", fake_sample::kMemberEmail}}).dump());
        QCOMPARE(waitTask(forgotPassword("tidak@ada.test")).statusCode, 404);

        fake.signIn();
        const QString baru = FakeAuth::sha256Hex("sandi-baru");
        // Needs the sign-in above, and the first argument must match the hash currently stored for
        // the member.
        const auto changed = waitTask(changePassword(kMemberPasswordHash, baru));
        QVERIFY2(changed.data, qPrintable(changed.message()));
        QCOMPARE(lastRequest().method, QByteArray("PATCH"));
        // Sent as given: no second hashing.
        QCOMPARE(lastRequest().json().dump(),
                 (Json{{"currentPassword", kMemberPasswordHash.toStdString()},
                       {"newPassword", baru.toStdString()}})
                     .dump());
        QVERIFY(!changed.data->token->accessToken->isEmpty());
        QCOMPARE(changed.data->perpustakaan->tahunBerdiri, qint64(1985));
        // Signing in with the new hash shows that the change took effect on the service, which the
        // answer to the change request alone would not prove.
        const auto again =
            waitTask(login(fake_sample::kLibraryId, baru, fake_sample::kMemberUsername));
        QVERIFY(again.data);
    }

    void profileReadCarriesTheBearer() {
        const FakeTokens tokens = fake.signIn();
        const auto r = waitTask(authProfile());
        QVERIFY2(r.data, qPrintable(r.message()));
        QCOMPARE(lastRequest().method, QByteArray("GET"));
        QCOMPARE(lastRequest().path, QString("/auth/profile"));
        QCOMPARE(lastRequest().bearer(), tokens.accessToken);
        QCOMPARE(r.data->nama, QString(fake_sample::kMemberName));
        // The balance is text with two decimals, not a number; the second half of this test
        // depends on that.
        QCOMPARE(r.data->token, QString("25.00"));
        QCOMPARE(r.data->profil->labelNomorInduk(), QString("NIM"));
        // Checks presence and emptiness separately: a list sent as [] must be read as an empty
        // list, not as an absent one.
        QVERIFY(r.data->kategoriMinat && r.data->kategoriMinat->isEmpty());

        // A balance sent as a number makes the profile unreadable.
        fake.service().faults().rewriteJson = [](Json& body) { body["result"]["token"] = 25; };
        // The rewrite turns "25.00" into the number 25 on its way out. The reader refuses the type
        // instead of converting it, so the result has no data but keeps status 200. Callers
        // therefore have to test data, because a 200 alone does not mean there is something to
        // read.
        const auto unreadable = waitTask(authProfile());
        QVERIFY(!unreadable.data);
        QCOMPARE(unreadable.statusCode, 200);
        QCOMPARE(unreadable.message(), QString::fromUtf8(kReadFailureMessage));
    }

    // The first column names the fields to fill in, the second is the exact body expected.
    // "nothing" still sends an object, {}, and the telephone row separates a field set to "" from
    // one left unset.
    void profileUpdateSendsOnlyWhatIsGiven_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("nothing") << "" << QByteArray("{}");
        QTest::newRow("interests only")
            << "kategoriMinat" << QByteArray(R"({"kategoriMinat":["kat-1","kat-2"]})");
        QTest::newRow("empty telephone is sent")
            << "noTelepon" << QByteArray(R"({"noTelepon":""})");
        QTest::newRow("all, in order")
            << "nama,noTelepon,jenisKelamin,profil,kategoriMinat"
            << QByteArray(
                   R"({"nama":"Dewi","noTelepon":"","jenisKelamin":"Laki-Laki",)"
                   R"("profil":{"civitas":"Dosen","nidn":"7"},"kategoriMinat":["kat-1","kat-2"]})");
    }
    void profileUpdateSendsOnlyWhatIsGiven() {
        QFETCH(QString, which);
        QFETCH(QByteArray, body);
        fake.signIn();
        // Filled in reverse order: the body's order must not follow the caller's.
        UpdateProfileInput input;
        // These are substring tests on the comma-separated list. They work because no field name
        // used here occurs inside another; a new field that broke this would switch on two inputs
        // in one row.
        if (which.contains("kategoriMinat"))
            input.kategoriMinat = QList<QString>{"kat-1", "kat-2"};
        if (which.contains("profil"))
            input.profil = Json{{"civitas", "Dosen"}, {"nidn", "7"}};
        if (which.contains("jenisKelamin"))
            input.jenisKelamin = "Laki-Laki";
        if (which.contains("noTelepon"))
            input.noTelepon = QString("");
        if (which.contains("nama"))
            input.nama = "Dewi";
        const auto r = waitTask(updateYourProfile(input));
        QVERIFY2(r.data, qPrintable(r.message()));
        QCOMPARE(lastRequest().method, QByteArray("PATCH"));
        QCOMPARE(lastRequest().path, QString("/auth/update-your-profile"));
        // Compares raw bytes, not parsed Json, so it fixes the compact spacing as well as the
        // members and their order.
        QCOMPARE(lastRequest().body, body);
        if (input.kategoriMinat)
            QCOMPARE(r.data->kategoriMinat, input.kategoriMinat);
    }

    void photoIsSentAsJpegWhateverItIs() {
        fake.signIn();
        QTemporaryDir dir;
        const QString path = dir.filePath("potret.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Starts with the eight-byte PNG signature and ends in plain text, so neither the name nor
        // the content is that of a JPEG. The text serves as a marker to look for in the multipart
        // body.
        file.write("\x89PNG\r\n\x1a\nbukan jpeg");
        // Closing flushes QFile's buffer; the upload opens the file by its path and could
        // otherwise find it empty.
        file.close();
        const auto r = waitTask(updateFotoProfil(path));
        QVERIFY2(r.data, qPrintable(r.message()));
        const FakeRequest sent = lastRequest();
        QCOMPARE(sent.method, QByteArray("PATCH"));
        QCOMPARE(sent.path, QString("/auth/foto-profil"));
        QVERIFY(sent.header("content-type").startsWith("multipart/form-data; boundary="));
        QVERIFY(sent.body.contains(
            "Content-Disposition: form-data; name=\"foto\"; filename=\"potret.png\""));
        QVERIFY(sent.body.contains("Content-Type: image/jpeg"));
        QVERIFY(sent.body.contains("bukan jpeg"));
        // Reads the profile again to show that the uploaded photo is now attached to the account.
        QCOMPARE(waitTask(authProfile()).data->assetFotoProfilId, QString("foto-1"));

        // An unreadable file sends nothing and is no connection error.
        const int before = int(fake.service().requests().size());
        // The path lies in the temporary directory but was never created. The result has no data
        // and no status, yet still carries a message, which sets it apart from both a refusal and
        // a lost connection.
        const auto missing = waitTask(updateFotoProfil(dir.filePath("tidak-ada.jpg")));
        QVERIFY(!missing.data && !missing.statusCode && !missing.isConnectionError());
        QVERIFY(!missing.message().isEmpty());
        QCOMPARE(int(fake.service().requests().size()), before);

        const auto removed = waitTask(deleteFotoProfil());
        QVERIFY(removed.data && removed.data->is_object()); // empty body: an empty map
        QVERIFY(!waitTask(authProfile()).data->assetFotoProfilId);
    }

    // Body-less calls carry no content type; an empty success body still gives a map.
    void bodylessCalls_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("logout") << "logout" << QByteArray("POST") << "/auth/logout";
        QTest::newRow("validate") << "validate" << QByteArray("POST") << "/auth/validate";
        QTest::newRow("delete photo")
            << "deleteFoto" << QByteArray("DELETE") << "/auth/foto-profil";
        QTest::newRow("delete account") << "hapusAkun" << QByteArray("DELETE") << "/user/akun-saya";
    }
    void bodylessCalls() {
        QFETCH(QString, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        fake.signIn();
        // Maps the row's name to a routine and reports only whether it gave data, since the result
        // types need not match. The last return is the fallback: a name not listed above it runs
        // the account deletion.
        auto send = [&]() -> bool {
            if (call == "logout")
                return waitTask(logout()).data.has_value();
            if (call == "validate")
                return waitTask(authValidate()).data.has_value();
            if (call == "deleteFoto")
                return waitTask(deleteFotoProfil()).data.has_value();
            return waitTask(hapusAkunSaya()).data.has_value();
        };
        QVERIFY(send());
        QCOMPARE(lastRequest().method, method);
        QCOMPARE(lastRequest().path, path);
        QVERIFY(lastRequest().body.isEmpty());
        QVERIFY(!lastRequest().hasHeader("content-type"));

        // The first send() may have been a logout or an account deletion, so the second round
        // signs in afresh. The replaced route then answers the same method and path with 200 and
        // no bytes at all.
        fake.signIn();
        fake.service().route(
            method, path, [](FakeRequest&) { return FakeResponse::empty(200); }, FakeAccess::Open);
        QVERIFY(send());
    }

    void validationSignedOutAndSignedIn() {
        const auto anonymous = waitTask(authValidate());
        QVERIFY(anonymous.data);
        QVERIFY(!lastRequest().hasHeader("authorization"));
        QVERIFY(!anonymous.data->user);
        QCOMPARE(anonymous.data->version->macos->versionCode, qint64(1));
        // Service and caller are both at version code 1, and an equal code asks for no update.
        QVERIFY(!anonymous.data->perluUpdate(
            Version{.updatedAt = {}, .versionCode = 1, .versionName = "1.0.0"}));

        fake.signIn();
        // Raises only the macOS version code, from 1 to 2, and leaves the name alone. The caller's
        // Version is the same as before, so the changed answer below comes from the code.
        fake.service().state<fake_account::FakeAccountState>().versions["macos"]["versionCode"] = 2;
        const auto signedIn = waitTask(authValidate());
        QVERIFY2(signedIn.data, qPrintable(signedIn.message()));
        // This answer holds the founding year as text, while the password-change answer holds it
        // as a qint64; the two models differ, and QCOMPARE needs the matching type.
        QCOMPARE(signedIn.data->user->perpustakaan->tahunBerdiri, QString("1985"));
        QVERIFY(signedIn.data->perluUpdate(
            Version{.updatedAt = {}, .versionCode = 1, .versionName = "1.0.0"}));
    }

    void deletedAccountCannotSignIn() {
        fake.signIn();
        QVERIFY(waitTask(hapusAkunSaya()).data);
        // Uses the correct hash, username and library, so the refusal can only come from the
        // deletion.
        const auto r = waitTask(
            login(fake_sample::kLibraryId, kMemberPasswordHash, fake_sample::kMemberUsername));
        QVERIFY(!r.data);
    }

    // The library-code screen's lookup: the typed code as one path segment, and an answer that
    // names no library counts as not found.
    void libraryByCode_data() {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("id");      // empty: no result
        QTest::addColumn<QString>("message"); // for no result
        QTest::newRow("known") << fake_sample::kLibraryCode << QByteArray("/perpustakaan/VLM01")
                               << fake_sample::kLibraryId << QString();
        QTest::newRow("unknown") << "ZZZ" << QByteArray("/perpustakaan/ZZZ") << QString()
                                 << "Perpustakaan tidak ditemukan";
        // The typed code is not trimmed: the leading space travels as %20, and " VLM01" is not
        // found although VLM01 exists.
        QTest::newRow("spaces kept") << " VLM01" << QByteArray("/perpustakaan/%20VLM01")
                                     << QString() << "Perpustakaan tidak ditemukan";
        QTest::newRow("empty code")
            << "" << QByteArray("/perpustakaan/") << QString() << "Perpustakaan tidak ditemukan";
        // Without the encoding, the slash would split the code into two path segments and address
        // a different resource.
        QTest::newRow("slash stays in segment")
            << "publik/x" << QByteArray("/perpustakaan/publik%2Fx") << QString()
            << "Perpustakaan tidak ditemukan";
        // This path is also that of the public library list, so what comes back is not a single
        // library. The expected text is the client's own constant here, not a message written out
        // as in the rows above.
        QTest::newRow("code of another resource")
            << "publik" << QByteArray("/perpustakaan/publik") << QString()
            << QString::fromUtf8(kPerpustakaanTidakDitemukan);
    }
    void libraryByCode() {
        QFETCH(QString, kode);
        QFETCH(QByteArray, target);
        QFETCH(QString, id);
        QFETCH(QString, message);
        const auto r = waitTask(cariPerpustakaanDenganKode(kode));
        QCOMPARE(lastRequest().method, QByteArray("GET"));
        // Checks the target because it keeps the percent-encoding, which the %20 and %2F rows are
        // about.
        QCOMPARE(lastRequest().target, target);
        if (id.isEmpty()) {
            QVERIFY(!r.data);
            QVERIFY(!r.isConnectionError());
            QCOMPARE(r.message(), message);
        } else {
            QVERIFY(r.data);
            QCOMPARE(r.data->id, id);
            QCOMPARE(r.data->assetLogo->id, "logo-" + id);
        }
    }

    void noIdMeansNotFound_data() {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<bool>("found");
        QTest::newRow("with id") << QByteArray(R"({"id":"x"})") << true;
        QTest::newRow("without id") << QByteArray(R"({"kode":"publik"})") << false;
        QTest::newRow("empty id") << QByteArray(R"({"id":""})") << false;
        QTest::newRow("null id") << QByteArray(R"({"id":null,"nama":"x"})") << false;
    }
    void noIdMeansNotFound() {
        QFETCH(QByteArray, result);
        QFETCH(bool, found);
        // Built by hand, with no request sent: the parsed library, status 200 and no error. This
        // allows answers to be tried that the fake service does not give.
        APIResponse<model_perpustakaan::Perpustakaan> response{
            wire::read<model_perpustakaan::Perpustakaan>(Json::parse(result.toStdString())), 200,
            std::nullopt};
        const auto checked = tolakPerpustakaanTanpaId(response);
        QCOMPARE(checked.data.has_value(), found);
        // Dropping the library leaves the status alone, so a "not found" made this way still
        // reports 200.
        QCOMPARE(checked.statusCode, 200);
        if (!found)
            QCOMPARE(checked.message(), QString::fromUtf8(kPerpustakaanTidakDitemukan));
        // Failures pass unchanged.
        const auto failure = tolakPerpustakaanTanpaId(
            APIResponse<model_perpustakaan::Perpustakaan>::connectionError());
        QVERIFY(failure.isConnectionError());
    }

    // None of these four reads signs in first. Each checks data before using it, then the path,
    // then one detail deep enough to show that the nested lists were read.
    void publicListBannersFacultiesAndFaq() {
        const auto list = waitTask(getPerpustakaanPublik());
        QVERIFY(list.data);
        QCOMPARE(lastRequest().path, QString("/perpustakaan/publik"));
        QCOMPARE(list.data->listPerpustakaan.size(), 2);
        QCOMPARE(list.data->listPerpustakaan[1].kode, QString(fake_library::kSecondLibraryCode));

        const auto banners = waitTask(getBannerDefault());
        QVERIFY(banners.data);
        QCOMPARE(lastRequest().path, QString("/perpustakaan/default/banner"));
        QCOMPARE(banners.data->totalData, qint64(2));
        QCOMPARE(banners.data->listBanner.first().id, QString("banner-default-1"));

        const auto faculties = waitTask(getFakultasPerpustakaan(fake_sample::kLibraryId));
        QVERIFY(faculties.data);
        QCOMPARE(lastRequest().path,
                 QString("/fakultas/perpustakaan/") + QString(fake_sample::kLibraryId));
        QCOMPARE(faculties.data->listFakultas.size(), 2);
        QCOMPARE(faculties.data->listFakultas[0].programStudi[1].nama, QString("Teknik Sipil"));

        const auto faq = waitTask(getFaq());
        QVERIFY(faq.data);
        QCOMPARE(lastRequest().path, QString("/faq"));
        QCOMPARE(faq.data->listFAQ.size(), 3);
    }

    void interestFormSendsProgrammeOnlyWhenGiven_data() {
        QTest::addColumn<QString>("prodi");
        QTest::addColumn<QString>("keys");
        QTest::newRow("no programme") << QString() << "nama,email,noWhatsapp,asalKampus";
        QTest::newRow("programme last") << "Informatika"
                                        << "nama,email,noWhatsapp,asalKampus,prodi";
    }
    void interestFormSendsProgrammeOnlyWhenGiven() {
        QFETCH(QString, prodi);
        QFETCH(QString, keys);
        // The arguments run campus, email, name, WhatsApp number, programme, while the body starts
        // with the name. All are strings, so only the body comparison below would notice a swap.
        const auto r =
            waitTask(daftarPeminat("Politeknik Contoh", "rudi@kampus.test", "Rudi", "0812", prodi));
        QVERIFY2(r.data, qPrintable(r.message()));
        QCOMPARE(lastRequest().method, QByteArray("POST"));
        QCOMPARE(lastRequest().path, QString("/peminat"));
        QCOMPARE(keysOf(lastRequest().body), keys);
        Json expected{{"nama", "Rudi"},
                      {"email", "rudi@kampus.test"},
                      {"noWhatsapp", "0812"},
                      {"asalKampus", "Politeknik Contoh"}};
        if (!prodi.isEmpty())
            expected["prodi"] = prodi.toStdString();
        QCOMPARE(lastRequest().json().dump(), expected.dump());
        // An absent programme becomes an empty QString, which compares equal to the null one in
        // the first row, so one line covers both rows.
        QCOMPARE(r.data->prodi.value_or(QString()), prodi);

        // Only the campus is filled in, so the three other required fields each give a message,
        // while the empty programme gives none. The argument to message() replaces the default
        // line break between them.
        const auto refused = waitTask(daftarPeminat("x", "", "", "", ""));
        QVERIFY(!refused.data);
        QCOMPARE(refused.message(", "),
                 QString("nama tidak boleh kosong, email tidak boleh kosong, "
                         "noWhatsapp tidak boleh kosong"));
    }
};

// Guiless gives the tests a QCoreApplication, so they have an event loop but need no display. The
// .moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstAccountRoutines)
#include "tst_account_routines.moc"
