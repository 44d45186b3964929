// The account controllers' own rules: what the profile tab makes of any profile answer, the
// interest form's and the password change's enable rules, the profile form's refusal, the about
// page's texts and the rules document's fetch without the bearer.

#include "fake_service_fixture.h"
#include "wait_task.h"

#include "api/auth/data/auth_update_foto_profil.h"
#include "fake_sample_data.h"
#include "presentation/about_library/controller/about_library_controller.h"
#include "presentation/about_library/controller/public_document.h"
#include "presentation/change_password/controller/change_password_controller.h"
#include "presentation/edit_profile/controller/edit_profile_controller.h"
#include "presentation/peminat/controller/peminat_controller.h"
#include "presentation/profile/controller/profile_controller.h"
#include "routes/registry.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "utils/detached_task.h"
#include "utils/notifier.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using namespace velmora;

namespace {

// Makes the service answer the profile request with the given JSON, held by value in the handler
// so that it outlives the caller's argument. A second call in the same test replaces the first
// answer.
void answerProfile(FakeService& service, const wire::Json& profile) {
    service.route(
        "GET", "/auth/profile", [profile](FakeRequest&) { return FakeResponse::result(profile); },
        FakeAccess::Member);
}

} // namespace

// Each test drives a real controller against the fake service and then reads the controller's
// state, the notice shown, the stored tokens or the requests that arrived. Routes and faults must
// be set before the controller makes its call.
class TstAccountControllers : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

private Q_SLOTS:
    // Runs before each test function and each data row. The service is reset and the member signed
    // in before the new session objects are made, and the registry is emptied first so that none
    // from an earlier test remain.
    void init() {
        fake.reset();
        fake.signIn(QString::fromUtf8(fake_sample::kMemberId));
        // The profile tab shows the session's profile.
        Registry::global().clear();
        Registry::global().put(std::make_unique<MemberSession>());
        // The password change runs through the session steps, as in the app.
        Registry::global().put(std::make_unique<MemberAccount>());
    }
    // Qt Test calls this even after a failed check has left the test early, so the session objects
    // don't reach the next test.
    void cleanup() { Registry::global().clear(); }

    // Each row gives the raw profile JSON, the name expected on the tab and the detail rows in
    // order, written as label=value.
    void profileRows_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QStringList>("rows");

        // With no name the tab shows a dash, and absent fields make no row at all.
        QTest::newRow("empty profile") << QByteArray("{}") << "-" << QStringList{};
        // A username of two spaces and an empty phone number both count as missing. The name goes
        // to the heading and isn't repeated among the rows.
        QTest::newRow("blank values drop their rows")
            << QByteArray(R"({"nama":"Sari","username":"  ","email":"s@x.id","noTelepon":""})")
            << "Sari" << QStringList{"Email=s@x.id"};
        // The library's name makes a row although there is no academic record, while its
        // university name, a single space, is dropped.
        QTest::newRow("no academic record, library rows")
            << QByteArray(R"({"username":"sari","perpustakaan":{"nama":"Pusat",
                  "namaPerguruanTinggi":" "}})")
            << "-" << QStringList{"Username=sari", "Pengelola Literatur=Pusat"};
        // The empty NIDN gives way to the NIP. The student status is sent as "Aktif" but must not
        // appear, since the member is a lecturer.
        QTest::newRow("lecturer without NIDN shows the NIP, never a student status")
            << QByteArray(R"({"profil":{"civitas":"Dosen","nip":"198001","nidn":"",
                  "statusMahasiswa":"Aktif","unitKerja":"FT"}})")
            << "-" << QStringList{"Profil Akademik=Dosen", "NIP=198001", "Unit Kerja=FT"};
        QTest::newRow("a birth date that is no date is shown as it came")
            << QByteArray(R"({"profil":{"civitas":"Mahasiswa","nim":"1","tanggalLahir":"kemarin",
                  "statusMahasiswa":"Aktif"}})")
            << "-"
            << QStringList{"Profil Akademik=Mahasiswa", "NIM=1", "Tanggal Lahir=kemarin",
                           "Status Mahasiswa=Aktif"};
        // The date 2001-12-31 is written out with the Indonesian month name, as 31 Desember 2001.
        QTest::newRow("ISO birth date")
            << QByteArray(R"({"profil":{"civitas":"Alumni","nim":"7",
                  "tanggalLahir":"2001-12-31","tahunLulus":"2024"}})")
            << "-"
            << QStringList{"Profil Akademik=Alumni", "NIM=7", "Tanggal Lahir=31 Desember 2001",
                           "Tahun Lulus=2024"};
    }

    void profileRows() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, nama);
        QFETCH(QStringList, rows);
        answerProfile(fake.service(), wire::Json::parse(answer.toStdString()));
        ProfileController controller;
        waitTask(controller.muatProfil());
        QVERIFY(controller.profile().has_value());
        QCOMPARE(controller.namaTampil(), nama);
        QStringList shown;
        // Labels and values are two parallel lists, so the same index must name one row in both.
        // Joined in order, they also check the sequence of the rows.
        for (int i = 0; i < controller.detailLabels().size(); ++i)
            shown.append(controller.detailLabels().at(i) + u'=' + controller.detailValues().at(i));
        QCOMPARE(shown, rows);
        // None of the rows sends these fields, so the checks fix their defaults: not pending, no
        // borrowed books, no photo.
        QVERIFY(!controller.isPending());
        QCOMPARE(controller.totalBukuFisikDipinjam(), 0);
        QVERIFY(!controller.hasPhoto());
    }

    // A field of the wrong kind makes the whole answer unreadable: the tab keeps what it had.
    void unreadableProfileKeepsThePrevious() {
        answerProfile(fake.service(), {{"nama", "Sari"},
                                       {"totalBukuFisikDipinjam", 3},
                                       {"isPending", true},
                                       {"assetFotoProfilId", "foto-9"}});
        // The first, readable answer sets values that differ from the defaults, so keeping them
        // can be told from being reset.
        ProfileController controller;
        waitTask(controller.muatProfil());
        QCOMPARE(controller.namaTampil(), QStringLiteral("Sari"));
        QCOMPARE(controller.totalBukuFisikDipinjam(), 3);
        QVERIFY(controller.isPending());
        QVERIFY(controller.hasPhoto());
        // A number where the name should be text. The controller reports the failure and goes on
        // showing Sari.
        answerProfile(fake.service(), {{"nama", 42}});
        waitTask(controller.muatProfil());
        QCOMPARE(controller.namaTampil(), QStringLiteral("Sari"));
        QCOMPARE(Notifier::instance()->message(), QStringLiteral("Gagal membaca data dari server"));
    }

    // Photo operations are exclusive: a request while one runs is dropped, not queued.
    void photoOperationsAreExclusive() {
        // The delay holds the photo request open for 200 ms, which leaves time to try the other
        // operations. The filter limits the fault to that path.
        fake.service().faults().pathFilter = QStringLiteral("/auth/foto-profil");
        fake.service().faults().delayMs = 200;
        ProfileController controller;
        QSignalSpy picker(&controller, &ProfileController::pickerRequested);
        // The task is started but not awaited. It runs up to its first wait at once, so the busy
        // flag is already up on the next line.
        auto removal = controller.hapusFotoProfil();
        QVERIFY(controller.isPhotoBusy());
        controller.pilihFoto();
        QCOMPARE(picker.count(), 0);
        // This second removal ends without sending anything, which is why the service counts a
        // single DELETE below.
        waitTask(controller.hapusFotoProfil());
        waitTask(std::move(removal));
        QCOMPARE(fake.service().count("DELETE", "/auth/foto-profil"), 1);
        QVERIFY(!controller.isPhotoBusy());
        // Once the removal is over the same call opens the picker, so the refusal above came from
        // the running operation.
        controller.pilihFoto();
        QCOMPARE(picker.count(), 1);
    }

    // Each row gives the service's answer, the notice expected from it, and whether a request
    // should reach the service at all.
    void photoFailureTexts_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<qint64>("fileSize"); // 0: a small file
        QTest::addColumn<bool>("sent");
        QTest::newRow("upload, body without message")
            << QByteArray("PATCH") << 400 << QByteArray("{}") << "Gagal mengunggah foto"
            << qint64(0) << true;
        QTest::newRow("upload, message")
            << QByteArray("PATCH") << 413 << QByteArray(R"({"message":"Terlalu besar"})")
            << "Terlalu besar" << qint64(0) << true;
        // The limit is inclusive: a file of exactly kMaxPhotoBytes is sent, and the notice comes
        // from the service's 400.
        QTest::newRow("upload, file at the size limit")
            << QByteArray("PATCH") << 400 << QByteArray("{}") << "Gagal mengunggah foto"
            << kMaxPhotoBytes << true;
        // One byte more and the controller refuses the file itself. The status and body in this
        // row are never delivered, because no request goes out.
        QTest::newRow("upload, file over the size limit")
            << QByteArray("PATCH") << 400 << QByteArray("{}")
            << QString::fromUtf8(kPhotoTooLargeMessage) << kMaxPhotoBytes + 1 << false;
        QTest::newRow("removal, body without message")
            << QByteArray("DELETE") << 403 << QByteArray("{}") << "Gagal menghapus foto"
            << qint64(0) << true;
    }

    void photoFailureTexts() {
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, notice);
        QFETCH(qint64, fileSize);
        QFETCH(bool, sent);
        const wire::Json json = wire::Json::parse(body.toStdString());
        fake.service().route(method, "/auth/foto-profil", [status, json](FakeRequest&) {
            return FakeResponse::json(status, json);
        });
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("not really an image");
        // The controller opens the file by its name, so the bytes must have left this object's
        // buffer first.
        file.flush();
        // Growing the file with resize reaches the size limit without writing that much data.
        if (fileSize > 0)
            QVERIFY(file.resize(fileSize));
        ProfileController controller;
        if (method == "PATCH")
            waitTask(controller.gantiFotoProfil(file.fileName()));
        else
            waitTask(controller.hapusFotoProfil());
        QCOMPARE(Notifier::instance()->message(), notice);
        QCOMPARE(Notifier::instance()->title(), QString());
        QVERIFY(!controller.isPhotoBusy());
        // A failed photo change must not fetch the profile again, since nothing changed on the
        // service.
        QCOMPARE(fake.service().count("GET", "/auth/profile"), 0);
        QCOMPARE(fake.service().count(method, "/auth/foto-profil"), sent ? 1 : 0);
    }

    // The rule counts the digits 0 to 9 and accepts 8 to 15 of them; the rows sit on both sides of
    // each bound.
    void whatsappRule_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("ok");
        QTest::newRow("7 digits") << "0812345" << false;
        QTest::newRow("8 digits") << "08123456" << true;
        // The digits are 62, 812, 3456, 7890 and 12, which makes 2+3+4+4+2 = 15, the most allowed.
        // The plus sign, spaces and hyphens add nothing.
        QTest::newRow("15 digits with prefix, spaces, hyphens") << "+62 812-3456-7890-12" << true;
        QTest::newRow("16 digits") << "0812345678901234" << false;
        // Without the letters 081234 is left, six digits and so too few, although the entry is
        // twelve characters long.
        QTest::newRow("letters are not counted") << "08ab12cd34ef" << false;
        QTest::newRow("brackets") << "(021) 555-1234" << true;
        // Nine Arabic-Indic digits. They would be enough if counted, so a check that takes any
        // Unicode digit would fail here.
        QTest::newRow("other digits are not counted") << QString::fromUtf8("٠٨١٢٣٤٥٦٧") << false;
    }

    void whatsappRule() {
        QFETCH(QString, entry);
        QFETCH(bool, ok);
        QCOMPARE(nomorMasukAkal(entry), ok);
    }

    void interestFormEnable_data() {
        QTest::addColumn<QStringList>("fields"); // nama, email, wa, kampus
        QTest::addColumn<bool>("enabled");
        // Spaces around the name and email don't block the form, while the rows below show that a
        // field of spaces alone does.
        QTest::newRow("complete, surrounding spaces")
            << QStringList{" A ", " a@b.id ", "081234567", "K"} << true;
        QTest::newRow("name of spaces") << QStringList{"  ", "a@b.id", "081234567", "K"} << false;
        QTest::newRow("domain without a dot") << QStringList{"A", "a@b", "081234567", "K"} << false;
        QTest::newRow("campus of spaces") << QStringList{"A", "a@b.id", "081234567", " "} << false;
        QTest::newRow("short number") << QStringList{"A", "a@b.id", "0812", "K"} << false;
    }

    void interestFormEnable() {
        QFETCH(QStringList, fields);
        QFETCH(bool, enabled);
        PeminatController controller;
        // The fifth field is empty in each row, and the complete form is still enabled, so it is
        // optional.
        controller.isi(fields[0], fields[1], fields[2], fields[3], QString());
        QCOMPARE(controller.kirimState() == ButtonState::Enable, enabled);
    }

    void interestFormFailureTexts_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("notice");
        // The service may send its message as a list; the notice joins the parts with a comma and
        // a space.
        QTest::newRow("list of messages")
            << 400 << QByteArray(R"({"message":["a salah","b kosong"]})") << "a salah, b kosong";
        // Without a message in the body the form falls back to its own text.
        QTest::newRow("no message") << 500 << QByteArray("{}") << "Data gagal dikirim";
    }

    void interestFormFailureTexts() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, notice);
        const wire::Json json = wire::Json::parse(body.toStdString());
        fake.service().route(
            "POST", "/peminat",
            [status, json](FakeRequest&) { return FakeResponse::json(status, json); },
            FakeAccess::Open);
        PeminatController controller;
        // These values pass the enable rule tested above, so kirim() really sends and the
        // service's failure is what gets shown.
        controller.isi("A", "a@b.id", "081234567", "K", QString());
        waitTask(controller.kirim());
        QCOMPARE(Notifier::instance()->message(), notice);
        // After a failure the button is usable again, with the fields still filled, so the member
        // can retry.
        QVERIFY(controller.kirimState() == ButtonState::Enable);
    }

    // The button needs a current password, a new one that differs from it, and a confirmation
    // equal to the new one.
    void passwordEnable_data() {
        QTest::addColumn<QStringList>("texts"); // old, new, confirm
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one character is enough") << QStringList{"a", "b", "b"} << true;
        QTest::newRow("new equals current") << QStringList{"a", "a", "a"} << false;
        // The texts are compared as typed: "b" and "b " differ, so a trimming comparison would
        // wrongly enable the button.
        QTest::newRow("confirmation off by a space") << QStringList{"a", "b", "b "} << false;
        QTest::newRow("empty current") << QStringList{"", "b", "b"} << false;
        // A single space is a password like any other here, unlike in the interest form, where
        // blank fields count as empty.
        QTest::newRow("spaces count") << QStringList{"a", " ", " "} << true;
    }

    void passwordEnable() {
        QFETCH(QStringList, texts);
        QFETCH(bool, enabled);
        ChangePasswordController controller;
        controller.setOldPassword(texts[0]);
        controller.setNewPassword(texts[1]);
        controller.setConfirmPassword(texts[2]);
        QCOMPARE(controller.submitState() == ButtonState::Enable, enabled);
    }

    // A sign-out that meets an expired access token is renewed and sent again once, so the
    // service ends that session; the member is signed out here in any case.
    void signOutWithAnExpiredToken_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("otherCallFirst"); // another call's renewal is under way
        QTest::newRow("renewed, sent again") << false << false;
        QTest::newRow("another call's renewal, sent again") << false << true;
        QTest::newRow("renewal refused") << true << false;
        QTest::newRow("another call's renewal refused") << true << true;
    }
    void signOutWithAnExpiredToken() {
        QFETCH(bool, refused);
        QFETCH(bool, otherCallFirst);
        // The stored access token stays in place but the service no longer takes it, so the first
        // sign-out request is refused.
        fake.service().auth().expireAccessTokens();
        fake.service().faults().refuseRefresh = refused;
        // Starts away from the sign-in page, so that the route checked at the end proves a move.
        fake.showRoute(QStringLiteral("/"));
        if (otherCallFirst) {
            // The slow renewal stays open for 300 ms. The test waits until its request has
            // arrived, so the sign-out below begins while that renewal is still under way.
            fake.service().faults().refreshDelayMs = 300;
            startDetached(Registry::global().find<MemberSession>().reload(), "Profile reload");
            QTRY_COMPARE(fake.service().count("POST", QStringLiteral("/auth/refresh")), 1);
        }

        waitTask(Registry::global().find<MemberAccount>().signOut());
        // One renewal in each case: a sign-out that finds another call's renewal running waits for
        // it rather than starting its own. A second one would make this count 2.
        QCOMPARE(fake.service().count("POST", QStringLiteral("/auth/refresh")), 1);
        const auto logouts = fake.service().requests("POST", QStringLiteral("/auth/logout"));
        // With a renewal there are two sign-out requests, one with the expired token and one with
        // the new. If the renewal is refused there is no new token to send, so it stays at one.
        QCOMPARE(logouts.size(), refused ? 1 : 2);
        if (!refused) {
            // Sent with the renewed token, which the service no longer takes.
            const QString renewed = logouts.last().bearer();
            QVERIFY(!renewed.isEmpty() && renewed != logouts.first().bearer());
            QCOMPARE(fake.service().auth().memberForAccess(renewed), std::nullopt);
        }
        // These checks hold for the refused rows too: local sign-out doesn't depend on the
        // service's answer.
        QCOMPARE(fake.storedIsLogin(), std::optional<bool>(false));
        QCOMPARE(fake.storedAccess().value_or(QString()), QString());
        QCOMPARE(fake.storedRefresh().value_or(QString()), QString());
        QCOMPARE(fake.currentRoute(), QStringLiteral("/auth-library"));
    }

    // A successful answer without a token stores an empty access token; refresh stays.
    void passwordAnswerWithoutToken() {
        // Read before the password change, so the comparison at the end shows that the refresh
        // token was left alone.
        const std::optional<QString> refresh = fake.storedRefresh();
        fake.service().route("PATCH", "/auth/change-password", [](FakeRequest&) {
            return FakeResponse::result({{"id", "x"}});
        });
        ChangePasswordController controller;
        controller.setOldPassword("a");
        controller.setNewPassword("b");
        controller.setConfirmPassword("b");
        waitTask(controller.resetPassword());
        // Polled, so the check doesn't rely on the token being stored by the time the task ends.
        // The expected value is an empty text, which differs from having no stored token at all.
        QTRY_COMPARE(fake.storedAccess(), std::optional<QString>(QString()));
        QCOMPARE(fake.storedRefresh(), refresh);
    }

    // An incomplete form is refused before any call; a stored gender of another kind stays.
    void editProfileRefusesIncompleteForm() {
        answerProfile(fake.service(), {{"nama", "Sari"}, {"jenisKelamin", "L"}});
        // The session must hold the profile before the form opens, because the form fills itself
        // from the session.
        waitTask(Registry::global().find<MemberSession>().reload());
        EditProfileController controller;
        waitTask(controller.onInit());
        QCOMPARE(controller.nama(), QStringLiteral("Sari"));
        // The stored "L" matches none of the form's choices, so nothing is selected. The value
        // itself is kept, as the last check of this test shows.
        QCOMPARE(controller.jenisKelaminIndex(), -1);
        QVERIFY(controller.simpanState() == ButtonState::Disable);
        // Called directly although the button is disabled, which shows that simpan() checks the
        // form itself and doesn't lean on the button.
        waitTask(controller.simpan());
        QVERIFY(controller.isError());
        QCOMPARE(controller.errorText(),
                 QStringLiteral("Lengkapi nama dan seluruh data Profil Akademik."));
        QCOMPARE(fake.service().count("PATCH", "/auth/update-your-profile"), 0);
        // Any edit of the name clears the error, even though the academic data is still
        // incomplete.
        controller.setNama(QStringLiteral("Sari S"));
        QVERIFY(!controller.isError());
        QCOMPARE(controller.jenisKelamin(), std::optional<QString>(QStringLiteral("L")));
        // Empties the registry while the controller still exists; cleanup() would come only after
        // the controller is destroyed.
        Registry::global().clear();
    }

    // The profile form opened before the profile came is filled when it comes, all but what the
    // member typed meanwhile; the button still waits for his first edit, and a later profile
    // changes nothing.
    void editProfileFilledByALateProfile_data() {
        QTest::addColumn<bool>("typedFirst");
        QTest::newRow("nothing typed") << false;
        QTest::newRow("name typed first") << true;
    }
    void editProfileFilledByALateProfile() {
        QFETCH(bool, typedFirst);
        const QString typed = QStringLiteral("Budi Baru");
        EditProfileController controller;
        waitTask(controller.onInit()); // the session has no profile yet
        QCOMPARE(controller.nama(), QString());
        if (typedFirst)
            controller.setNama(typed);
        // Disabled in both rows: without a profile the academic data is missing, so a typed name
        // alone is not enough.
        QVERIFY(controller.simpanState() == ButtonState::Disable);

        waitTask(Registry::global().find<MemberSession>().reload());
        // The typed name survives the late profile, while the phone number and the academic data,
        // which the member hasn't touched, are taken from it.
        QCOMPARE(controller.nama(),
                 typedFirst ? typed : QString::fromUtf8(fake_sample::kMemberName));
        QCOMPARE(controller.noTelepon(), QStringLiteral("081234567890"));
        QVERIFY(controller.akademik()->lengkap());
        // The form is now complete either way. What separates the rows is the edit: the name typed
        // before the profile came counts as one, so the button is enabled there.
        QVERIFY(controller.simpanState() ==
                (typedFirst ? ButtonState::Enable : ButtonState::Disable));

        // The second profile has another phone number and no academic data. If it were taken over,
        // both checks below would fail.
        answerProfile(fake.service(), {{"nama", "Lain"}, {"noTelepon", "0800"}});
        waitTask(Registry::global().find<MemberSession>().reload());
        QCOMPARE(controller.noTelepon(), QStringLiteral("081234567890"));
        QVERIFY(controller.akademik()->lengkap());
        Registry::global().clear();
    }

    void aboutLibraryTexts_data() {
        QTest::addColumn<QByteArray>("library");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QStringList>("kontak");
        QTest::addColumn<QString>("tataTertib");
        // The blank university name and email vanish. The contact lines keep the street but not
        // the district, and the year 1990, sent as a number, becomes "Berdiri 1990".
        QTest::newRow("blank university name, numeric year")
            << QByteArray(
                   R"({"id":"p","nama":"Pusat","namaPerguruanTinggi":"  ","tahunBerdiri":1990,
                  "alamat":{"detailAlamat":"Jl. A","kecamatan":"X"},"email":" "})")
            << "Pusat" << QStringList{"Jl. A", "Berdiri 1990"} << "";
        // A library without a name shows a dash and no contact lines, while the id of its rules
        // document is still picked up.
        QTest::newRow("bare library") << QByteArray(R"({"id":"p","assetTataTertib":{"id":"tt"}})")
                                      << "-" << QStringList{} << "tt";
    }

    void aboutLibraryTexts() {
        QFETCH(QByteArray, library);
        QFETCH(QString, nama);
        QFETCH(QStringList, kontak);
        QFETCH(QString, tataTertib);
        const wire::Json json = wire::Json::parse(library.toStdString());
        // The :kode part matches whatever library code the controller asks for, so the test
        // needn't know it.
        fake.service().route(
            "GET", "/perpustakaan/:kode",
            [json](FakeRequest&) { return FakeResponse::result(json); }, FakeAccess::Open);
        AboutLibraryController controller;
        waitTask(controller.onInit());
        // Checked first, since the texts below would mean little if the library had not been read.
        QVERIFY(controller.loaded());
        QCOMPARE(controller.namaTampil(), nama);
        QCOMPARE(controller.kontak(), kontak);
        QCOMPARE(controller.tataTertibId(), tataTertib);
    }

    // The rules document goes straight to its address: no bearer, and a failure gives nothing.
    void publicDocumentWithoutBearer() {
        // Fetched by its full address. The member is signed in at this point, so the missing
        // authorization header below is a real omission and not just the lack of a token.
        const auto bytes = waitTask(
            ambilDokumenPublik(fake.baseUrl() + QStringLiteral("/asset/public/tata-tertib-x")));
        // A PDF file begins with %PDF, which shows that the document's own bytes came back.
        QVERIFY(bytes && bytes->startsWith("%PDF"));
        const auto sent = fake.service().requests("GET", "/asset/public/tata-tertib-x");
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().hasHeader("authorization"));
        QVERIFY(!waitTask(ambilDokumenPublik(fake.baseUrl() + "/asset/public/hilang-tata-tertib")));
        // An address that is not HTTP gives nothing, even where it names a local file that exists
        // and can be read.
        QVERIFY(!waitTask(ambilDokumenPublik(QStringLiteral("file:///etc/passwd"))));
        // Nothing is expected to listen on port 1, so the connection itself fails; this too ends
        // as an empty result and not as an exception.
        QVERIFY(!waitTask(
            ambilDokumenPublik(QStringLiteral("http://127.0.0.1:1/asset/public/tata-tertib-x"))));
    }
};

QTEST_MAIN(TstAccountControllers)
#include "tst_account_controllers.moc"
