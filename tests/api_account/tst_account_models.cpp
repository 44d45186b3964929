/*
 * Runs JSON answers through the model readers and writers and checks what survives, what is
 * refused and what absent keys turn into. Two maps keyed by model name drive the general tests:
 * one gives a read-and-write function, the other a full sample text. For a slot with a _data
 * partner, QTest first collects the rows and then calls the slot once per row. The later tests
 * look at values the models work out themselves, and at converting one record into another through
 * JSON.
 */
#include "account_samples.h"

#include "api/auth/model/model_auth_change_password.h"
#include "api/auth/model/model_auth_forgot.h"
#include "api/auth/model/model_auth_login.h"
#include "api/auth/model/model_auth_profile.h"
#include "api/auth/model/model_auth_register.h"
#include "api/auth/model/model_auth_validate.h"
#include "api/bahasa/data/bahasa_get_all.h"
#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/fakultas/model/model_fakultas.h"
#include "api/faq/model/model_faq.h"
#include "api/peminat/model/model_peminat.h"
#include "api/perpustakaan/model/model_perpustakaan_banner_default.h"
#include "api/perpustakaan/model/model_perpustakaan_publik.h"
#include "api/poin-membaca/model/model_resensi_poin_membaca.h"
#include "api/poin-membaca/model/model_status_poin_membaca.h"
#include "api/wishlist/model/model_wishlist_all.h"

#include <QTest>

#include <functional>
#include <map>

using wire::Json;

namespace {

// Reads a value as one model and writes it back; nullopt when the value is unreadable.
using RoundTrip = std::function<std::optional<Json>(const Json&)>;

// Hides the type T behind one function signature, so that unrelated models fit in one map and a
// test row can choose its model by name.
template <class T> RoundTrip roundTrip() {
    return [](const Json& value) -> std::optional<Json> {
        const std::optional<T> record = wire::tryRead<T>(value);
        // The explicit std::optional<Json> gives both branches one type. An empty result means the
        // value was unreadable, which stays distinct from a JSON null.
        return record ? std::optional<Json>(wire::write(*record)) : std::nullopt;
    };
}

// Built on the first call and kept for the whole run. "BukuPerpustakaan" means the wishlist's
// record, not the catalogue's Payload. DaftarPerpustakaanPublik and DaftarFakultas have no entry
// in fullSamples(); tests of their own read them. A new model needs its entry here before a row
// can name it.
const std::map<QString, RoundTrip>& models() {
    static const std::map<QString, RoundTrip> table{
        {"WishlistAll", roundTrip<WishlistAll>()},
        {"BukuPerpustakaan", roundTrip<model_wishlist_all::BukuPerpustakaan>()},
        {"Penerbit", roundTrip<model_wishlist_all::Penerbit>()},
        {"AuthLogin", roundTrip<AuthLogin>()},
        {"AuthRegister", roundTrip<AuthRegister>()},
        {"AuthForgot", roundTrip<AuthForgot>()},
        {"AuthChangePassword", roundTrip<AuthChangePassword>()},
        {"AuthProfile", roundTrip<AuthProfile>()},
        {"AuthValidate", roundTrip<AuthValidate>()},
        {"Perpustakaan", roundTrip<model_perpustakaan::Perpustakaan>()},
        {"DaftarPerpustakaanPublik", roundTrip<DaftarPerpustakaanPublik>()},
        {"BannerDefault", roundTrip<BannerDefault>()},
        {"DaftarFakultas", roundTrip<DaftarFakultas>()},
        {"ModelFaq", roundTrip<ModelFaq>()},
        {"Peminat", roundTrip<Peminat>()},
        {"StatusPoinMembaca", roundTrip<StatusPoinMembaca>()},
        {"ResensiPoinMembaca", roundTrip<ResensiPoinMembaca>()},
    };
    return table;
}

// Each name here must also be a key in models(), because the tests look up both maps with the same
// name. The pointers lead to constants that live as long as the program.
const std::map<QString, const char*>& fullSamples() {
    static const std::map<QString, const char*> table{
        {"WishlistAll", samples::kWishlistAll},
        {"BukuPerpustakaan", samples::kBukuPerpustakaan},
        {"Penerbit", samples::kPenerbit},
        {"AuthLogin", samples::kAuthLogin},
        {"AuthRegister", samples::kAuthRegister},
        {"AuthForgot", samples::kAuthForgot},
        {"AuthChangePassword", samples::kAuthChangePassword},
        {"AuthProfile", samples::kAuthProfile},
        {"AuthValidate", samples::kAuthValidate},
        {"Perpustakaan", samples::kPerpustakaan},
        {"BannerDefault", samples::kBannerDefault},
        {"ModelFaq", samples::kModelFaq},
        {"Peminat", samples::kPeminat},
        {"StatusPoinMembaca", samples::kStatusPoinMembaca},
        {"ResensiPoinMembaca", samples::kResensiPoinMembaca},
    };
    return table;
}

// at() throws on a name that isn't in the table, so a mistyped model name ends in an error and not
// in an "unreadable" result.
std::optional<Json> readBack(const QString& model, const Json& value) {
    return models().at(model)(value);
}

} // namespace

class TstAccountModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A full answer reads without loss and is written back with the same keys in declaration
    // order: a misspelt key would come back as null, a swapped pair in the wrong place.
    void fullSampleWrittenBackUnchanged_data() {
        QTest::addColumn<QString>("model");
        // The rows come from the map itself, so a sample added there is tested without a change
        // here.
        for (const auto& [model, sample] : fullSamples())
            QTest::newRow(qPrintable(model)) << model;
    }
    void fullSampleWrittenBackUnchanged() {
        QFETCH(QString, model);
        const Json sample = Json::parse(fullSamples().at(model));
        const std::optional<Json> written = readBack(model, sample);
        // A failed check returns from the slot, so the dereference after it can't meet an empty
        // optional.
        QVERIFY2(written, "sample unreadable");
        // Compared as text because JSON equality is looser: 1 and 1.0 are equal as values but
        // differ when dumped. A failure also prints both texts.
        QCOMPARE(QString::fromStdString(written->dump()), QString::fromStdString(sample.dump()));
    }

    // One value changed deep inside a full sample: a wrong kind makes the whole answer
    // unreadable; the "any" fields and the Part's lenient readings take what comes.
    void wrongKindInNestedField_data() {
        QTest::addColumn<QString>("model");
        // A JSON pointer: segments split by slashes, with a list index as a segment of its own, so
        // /listWishlist/0 is the first entry.
        QTest::addColumn<QString>("pointer");
        // Holds JSON text, so a string needs its own quotes inside the raw literal: R"("1")" is
        // the text 1, while "1" is the number 1.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("readable");
        auto row = [](const char* name, const char* model, const char* pointer, const char* value,
                      bool readable) {
            // The conversions make the types match the columns. The last one matters most: a bare
            // char pointer would be streamed as a QString and not fit the QByteArray column.
            QTest::newRow(name) << QString(model) << QString(pointer) << QByteArray(value)
                                << readable;
        };
        // Text that looks like a number isn't converted, so "1" is refused for a count.
        row("wishlist copy count as text", "WishlistAll",
            "/listWishlist/0/bukuPerpustakaan/jumlahSiapPinjam", R"("1")", false);
        // One bad element makes the whole wishlist unreadable; it isn't skipped, unlike in the
        // language list tested further down.
        row("wishlist element not object", "WishlistAll", "/listWishlist/1", R"("w")", false);
        row("wishlist not a list", "WishlistAll", "/listWishlist", "{}", false);
        // A fraction is refused for a whole number and not cut down to 1.
        row("promo amount with fraction", "BukuPerpustakaan", "/buku/promo/jumlah", "1.5", false);
        row("book date unparsable", "BukuPerpustakaan", "/buku/createdAt", R"("kemarin")", false);
        row("publisher not object", "BukuPerpustakaan", "/buku/penerbit", R"("x")", false);
        // Only true and false count as a boolean; 1 is not read as true.
        row("visible as number", "BukuPerpustakaan", "/isVisible", "1", false);
        row("publisher real name any", "BukuPerpustakaan", "/buku/namaPenerbitReal", "42", true);
        row("publisher description any", "BukuPerpustakaan", "/buku/penerbit/deskripsi", "[1]",
            true);
        // The login model accepts text that is no date under this key. The forgot and change rows
        // give the same text to the same key and expect a refusal.
        row("login any date text", "AuthLogin", "/user/passwordUpdatedAt", R"("bukan")", true);
        row("login library year text", "AuthLogin", "/user/perpustakaan/tahunBerdiri", R"("1960")",
            true);
        row("login role name number", "AuthLogin", "/user/role/nama", "1", false);
        row("login token number", "AuthLogin", "/token/accessToken", "5", false);
        // An empty list isn't taken as "no library": only null or a missing key means absent.
        row("login library list", "AuthLogin", "/user/perpustakaan", "[]", false);
        row("register points fraction", "AuthRegister", "/user/poin", "1.5", false);
        row("register active text", "AuthRegister", "/user/isAktif", R"("true")", false);
        row("forgot date strict", "AuthForgot", "/user/passwordUpdatedAt", R"("bukan")", false);
        row("change date strict", "AuthChangePassword", "/passwordUpdatedAt", R"("bukan")", false);
        // The kind of tahunBerdiri depends on the model: the login, profile and library rows
        // accept text, this one refuses it, and the validate row refuses a number. A shared
        // library record would break one of these rows.
        row("change library year text", "AuthChangePassword", "/perpustakaan/tahunBerdiri",
            R"("1960")", false);
        row("change token text", "AuthChangePassword", "/token", R"("t")", false);
        row("profile balance number", "AuthProfile", "/token", "125", false);
        row("profile year number", "AuthProfile", "/profil/tahunMasuk", "2021", false);
        row("profile loans text", "AuthProfile", "/totalBukuFisikDipinjam", R"("2")", false);
        // A single text isn't wrapped into a list of one.
        row("profile interests text", "AuthProfile", "/kategoriMinat", R"("kat")", false);
        row("profile library year text", "AuthProfile", "/perpustakaan/tahunBerdiri", R"("1")",
            true);
        row("validate code text", "AuthValidate", "/version/macos/versionCode", R"("1")", false);
        // The sample has the word "kemarin" in this place and is readable, so the field asks for
        // text but not for a date.
        row("validate published number", "AuthValidate", "/version/android/updatedAt", "5", false);
        row("validate platform text", "AuthValidate", "/version/iOS", R"("x")", false);
        row("validate library year number", "AuthValidate", "/user/perpustakaan/tahunBerdiri",
            "1960", false);
        row("validate library description list", "AuthValidate", "/user/perpustakaan/deskripsi",
            "[]", true);
        row("library banner element text", "Perpustakaan", "/banner/1", R"("b")", false);
        row("library logo size text", "Perpustakaan", "/assetLogo/size", R"("2048")", false);
        row("library postcode number", "Perpustakaan", "/alamat/kodePos", "40111", false);
        row("library year text", "Perpustakaan", "/tahunBerdiri", R"("1960")", true);
        row("banner size fraction", "BannerDefault", "/listBanner/0/size", "1.5", false);
        row("banner total text", "BannerDefault", "/totalData", R"("2")", false);
        row("faq date unparsable", "ModelFaq", "/listFAQ/0/createdAt", R"("x")", false);
        row("faq list object", "ModelFaq", "/listFAQ", "{}", false);
        row("interest programme number", "Peminat", "/prodi", "1", false);
        // A whole number is fine where a fraction is allowed, so 100 is read as a percentage.
        row("status percentage integer", "StatusPoinMembaca", "/persentaseBacaBuku", "100", true);
        row("status percentage text", "StatusPoinMembaca", "/persentaseBacaBuku", R"("80")", false);
        // Null means absent for a field but is refused as an element of a list of page numbers.
        row("status page list null", "StatusPoinMembaca", "/halamanDibaca/1", "null", false);
        row("status duration fraction", "StatusPoinMembaca", "/detail/0/durasi/0", "1.5", false);
        row("status warning text", "StatusPoinMembaca", "/buku/peringatan", R"("ya")", false);
        // resensi takes other kinds than text, and so does promo in the next row, while the user's
        // date in the same answer stays strict.
        row("review number", "ResensiPoinMembaca", "/resensi", "5", true);
        row("review promo any", "ResensiPoinMembaca", "/buku/promo", R"("x")", true);
        row("review user date", "ResensiPoinMembaca", "/user/passwordUpdatedAt", R"("x")", false);
    }
    void wrongKindInNestedField() {
        QFETCH(QString, model);
        QFETCH(QString, pointer);
        QFETCH(QByteArray, value);
        QFETCH(bool, readable);
        Json sample = Json::parse(fullSamples().at(model));
        // The path must name an existing key. On a non-const value this operator adds a missing
        // object key instead of failing, and the value meant to change would stay as it was.
        sample[Json::json_pointer(pointer.toStdString())] = Json::parse(value.toStdString());
        QCOMPARE(readBack(model, sample).has_value(), readable);
    }

    // Shows the two kinds of "nothing": list members become empty lists whether the key is missing
    // or null, while the other members checked here stay empty optionals. None of these answers
    // counts as unreadable.
    void absentKeysAndDefaults() {
        QVERIFY(wire::read<WishlistAll>(Json::object()).listWishlist.isEmpty());
        QVERIFY(wire::read<WishlistAll>(Json::parse(R"({"listWishlist":null})"))
                    .listWishlist.isEmpty());
        const WishlistAll wishlist = wire::read<WishlistAll>(Json::parse(samples::kWishlistAll));
        QCOMPARE(wishlist.listWishlist.size(), 2);
        QVERIFY(!wishlist.listWishlist[1].bukuPerpustakaan); // a null copy keeps its entry

        const AuthLogin login = wire::read<AuthLogin>(Json::object());
        QVERIFY(!login.user && !login.token);
        QVERIFY(!wire::read<AuthRegister>(Json::object()).user);
        QVERIFY(!wire::read<AuthForgot>(Json::object()).user);

        // The lower-case npsn is an unknown key for this model: it is passed over without an error
        // and NPSN stays empty.
        const auto library = wire::read<model_perpustakaan::Perpustakaan>(
            Json::parse(R"({"id":"x","banner":null,"npsn":"1"})"));
        QVERIFY(library.banner.isEmpty());
        QVERIFY(!library.NPSN);
        QVERIFY(wire::read<DaftarPerpustakaanPublik>(Json::object()).listPerpustakaan.isEmpty());
        // A total of 3 without a list is accepted; the count is kept as sent and not checked
        // against the list.
        const BannerDefault banners = wire::read<BannerDefault>(Json::parse(R"({"totalData":3})"));
        QCOMPARE(banners.totalData, qint64(3));
        QVERIFY(banners.listBanner.isEmpty());

        // The one detail entry has only its page, which shows that the defaults also hold inside
        // list elements: durasi is empty there, not an error.
        const StatusPoinMembaca status =
            wire::read<StatusPoinMembaca>(Json::parse(R"({"detail":[{"halaman":1}]})"));
        QVERIFY(status.halamanDibaca.isEmpty() && status.halamanBelumDibaca.isEmpty());
        QVERIFY(status.detail.first().durasi.isEmpty());
        QVERIFY(!status.persentaseBacaBuku);
        // The whole number 100 arrives as the floating value 100.0.
        QCOMPARE(wire::read<StatusPoinMembaca>(Json::parse(R"({"persentaseBacaBuku":100})"))
                     .persentaseBacaBuku,
                 100.0);

        const ModelFaq faq = wire::read<ModelFaq>(Json::parse(R"({"listFAQ":[{"id":"1"}]})"));
        QVERIFY(!faq.listFAQ.first().pertanyaan);
    }

    // Faculty and programme names are empty rather than absent, yet still strictly text.
    void facultyNames_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("summary"); // "faculty:programme,..." per faculty; "!" unreadable
        QTest::newRow("full") << QByteArray(R"({"totalAllData":1,"listFakultas":[{"id":"f",
            "nama":"Teknik","programStudi":[{"id":"p","fakultasId":"f","nama":"Informatika"}]}]})")
                              << "Teknik:Informatika";
        QTest::newRow("no list") << QByteArray("{}") << "";
        // Gives two faculties without a name. The first has one unnamed programme and the second
        // has none; both join to empty text after the colon, hence ":|:".
        QTest::newRow("names missing or null")
            << QByteArray(R"({"listFakultas":[{"programStudi":[{"nama":null}]},{"nama":null}]})")
            << ":|:";
        QTest::newRow("list is object") << QByteArray(R"({"listFakultas":{}})") << "!";
        QTest::newRow("name number") << QByteArray(R"({"listFakultas":[{"nama":1}]})") << "!";
    }
    void facultyNames() {
        QFETCH(QByteArray, json);
        QFETCH(QString, summary);
        const auto list = wire::tryRead<DaftarFakultas>(Json::parse(json.toStdString()));
        // The unreadable rows end here, since there is no list to go through.
        if (summary == "!") {
            QVERIFY(!list);
            return;
        }
        QVERIFY(list);
        QStringList faculties;
        for (const Fakultas& fakultas : list->listFakultas) {
            QStringList programmes;
            for (const ProgramStudi& programme : fakultas.programStudi)
                programmes << programme.nama;
            faculties << fakultas.nama + ":" + programmes.join(',');
        }
        // Faculties are joined with a bar and programmes with a comma, so an answer without
        // faculties gives the empty summary.
        QCOMPARE(faculties.join('|'), summary);
    }

    // Tells three states apart: no value, an empty list and a list with entries. Missing and null
    // keys both read as no value and are written as null, while an empty list stays [].
    void readingInterests_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("missing") << QByteArray("{}") << false << QStringList{}
                                 << QByteArray("null");
        QTest::newRow("null") << QByteArray(R"({"kategoriMinat":null})") << false << QStringList{}
                              << QByteArray("null");
        QTest::newRow("empty list")
            << QByteArray(R"({"kategoriMinat":[]})") << true << QStringList{} << QByteArray("[]");
        // Elements of other kinds become their JSON text: 1 gives "1" and null gives the word
        // "null". No element is dropped, so the list keeps its length.
        QTest::newRow("mixed elements")
            << QByteArray(R"({"kategoriMinat":[1,"a",null]})") << true
            << QStringList{"1", "a", "null"} << QByteArray(R"(["1","a","null"])");
    }
    void readingInterests() {
        QFETCH(QByteArray, json);
        QFETCH(bool, present);
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, written);
        const AuthProfile profile = wire::read<AuthProfile>(Json::parse(json.toStdString()));
        QCOMPARE(profile.kategoriMinat.has_value(), present);
        // Dereferenced only when a value is expected; the check above has already ended the slot
        // if presence and expectation differ.
        if (present)
            QCOMPARE(*profile.kategoriMinat, texts);
        QCOMPARE(QByteArray::fromStdString(wire::write(profile)["kategoriMinat"].dump()), written);
    }

    // The rows show how civitas chooses among three numbers: nim is the fallback, lecturers get
    // nidn or else nip, and staff get nip. Several rows fill numbers that must not be chosen, so
    // that a wrong choice shows.
    void identityNumber_data() {
        QTest::addColumn<QString>("civitas"); // "<null>" for absent
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QString>("nip");
        QTest::addColumn<QString>("nidn");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("statusRow");
        QTest::newRow("student") << "Mahasiswa"
                                 << "21"
                                 << ""
                                 << ""
                                 << "NIM"
                                 << "21" << true;
        QTest::newRow("alumnus") << "Alumni"
                                 << "21"
                                 << "9"
                                 << ""
                                 << "NIM"
                                 << "21" << false;
        // Without a civitas the student number is still used, but the status row is not shown:
        // that needs "Mahasiswa" itself.
        QTest::newRow("absent kind") << "<null>"
                                     << "21"
                                     << ""
                                     << ""
                                     << "NIM"
                                     << "21" << false;
        // With both numbers filled, nidn wins over nip: 7 is expected, not 9.
        QTest::newRow("lecturer with nidn") << "Dosen"
                                            << ""
                                            << "9"
                                            << "7"
                                            << "NIDN/NIDK"
                                            << "7" << false;
        QTest::newRow("lecturer nip only") << "Dosen"
                                           << ""
                                           << "9"
                                           << ""
                                           << "NIP"
                                           << "9" << false;
        // With both numbers empty the label goes back to NIDN/NIDK, so NIP is used only when there
        // is a nip to show.
        QTest::newRow("lecturer neither") << "Dosen"
                                          << ""
                                          << ""
                                          << ""
                                          << "NIDN/NIDK"
                                          << "" << false;
        // The comparison is case-sensitive: "dosen" isn't taken as a lecturer and falls back to
        // nim, although nip and nidn are filled.
        QTest::newRow("lecturer lower case") << "dosen"
                                             << "21"
                                             << "9"
                                             << "7"
                                             << "NIM"
                                             << "21" << false;
        QTest::newRow("staff") << "Staf"
                               << "21"
                               << "9"
                               << "7"
                               << "NIP"
                               << "9" << false;
    }
    void identityNumber() {
        QFETCH(QString, civitas);
        QFETCH(QString, nim);
        QFETCH(QString, nip);
        QFETCH(QString, nidn);
        QFETCH(QString, label);
        QFETCH(QString, number);
        QFETCH(bool, statusRow);
        ProfilAkademik profil;
        // The marker "<null>" never reaches the record; the member is left without a value.
        if (civitas != "<null>")
            profil.civitas = civitas;
        // An empty column is stored as empty text, not as an absent value. The lecturer rows
        // therefore test that an empty nidn counts as missing.
        profil.nim = nim;
        profil.nip = nip;
        profil.nidn = nidn;
        QCOMPARE(profil.labelNomorInduk(), label);
        // No row expects "<null>" as its number, so an absent result would fail. The "lecturer
        // neither" row wants a present but empty text.
        QCOMPARE(profil.nomorInduk().value_or("<null>"), number);
        QCOMPARE(profil.punyaStatusMahasiswa(), statusRow);
    }

    void updateDue_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("localCode"); // -1: absent
        QTest::addColumn<bool>("due");
        // An update is due only when the server's code is greater: 2 against 1 is due, while 1
        // against 1 and 0 against 1 are not.
        QTest::newRow("newer") << QByteArray(R"({"version":{"macos":{"versionCode":2}}})") << 1
                               << true;
        QTest::newRow("equal") << QByteArray(R"({"version":{"macos":{"versionCode":1}}})") << 1
                               << false;
        QTest::newRow("older") << QByteArray(R"({"version":{"macos":{"versionCode":0}}})") << 1
                               << false;
        // Higher codes for android and iOS don't count: with no macos entry there is nothing to
        // compare with, so no update is due.
        QTest::newRow("other platforms only")
            << QByteArray(R"({"version":{"android":{"versionCode":9},"iOS":{"versionCode":9}}})")
            << 1 << false;
        QTest::newRow("no code") << QByteArray(R"({"version":{"macos":{}}})") << 1 << false;
        QTest::newRow("no version") << QByteArray("{}") << 1 << false;
        // An unknown local code counts as outdated once the server gives a code. The reverse case,
        // a known local code and none from the server, is never due in the rows above.
        QTest::newRow("absent local code")
            << QByteArray(R"({"version":{"macos":{"versionCode":1}}})") << -1 << true;
    }
    void updateDue() {
        QFETCH(QByteArray, json);
        QFETCH(int, localCode);
        QFETCH(bool, due);
        Version local;
        // For -1 the code is left unset; storing -1 itself would test a comparison of numbers
        // instead of the absent case.
        if (localCode >= 0)
            local.versionCode = localCode;
        QCOMPARE(wire::read<AuthValidate>(Json::parse(json.toStdString())).perluUpdate(local), due);
    }

    void languages_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("choices"); // "id=label" joined by "|"; "!" unreadable
        QTest::newRow("no list") << QByteArray("{}") << "";
        QTest::newRow("null list") << QByteArray(R"({"listBahasa":null})") << "";
        // A list of the wrong kind makes the answer unreadable, while a missing or null list is
        // simply empty.
        QTest::newRow("not a list") << QByteArray(R"({"listBahasa":{"id":1}})") << "!";
        QTest::newRow("official name first")
            << QByteArray(R"({"listBahasa":[{"id":"1","bahasaResmi":"Indonesia","negara":"ID"}]})")
            << "1=Indonesia";
        // The id may be a number and becomes text, 3 giving "3". With no official name the country
        // serves as the label.
        QTest::newRow("number id, country label")
            << QByteArray(R"({"listBahasa":[{"id":3,"bahasaResmi":null,"negara":"Inggris"}]})")
            << "3=Inggris";
        // An empty object still makes an entry: its id is empty and its label is a dash, so it
        // reads "=-".
        QTest::newRow("neither label, no id") << QByteArray(R"({"listBahasa":[{}]})") << "=-";
        // Only a null or missing official name gives way to the country. An empty one is kept, so
        // the label is empty and not "Jepang".
        QTest::newRow("empty official name kept")
            << QByteArray(R"({"listBahasa":[{"id":"4","bahasaResmi":"","negara":"Jepang"}]})")
            << "4=";
        // An entry with a deletion date is left out, but a null deletedAt means it isn't deleted:
        // 1 and 3 stay, in the order sent.
        QTest::newRow("deleted left out, order kept")
            << QByteArray(R"({"listBahasa":[{"id":"1","negara":"A"},
                {"id":"2","negara":"B","deletedAt":"2024-01-01T00:00:00Z"},
                {"id":"3","negara":"C","deletedAt":null}]})")
            << "1=A|3=C";
        // Text, number, null and list elements are passed over one by one, and the single object
        // after them is still read.
        QTest::newRow("non-objects skipped")
            << QByteArray(R"({"listBahasa":["x",5,null,[],{"id":"9","negara":"D"}]})") << "9=D";
    }
    void languages() {
        QFETCH(QByteArray, json);
        QFETCH(QString, choices);
        const auto list =
            wire::tryRead<bahasa_get_all::BahasaList>(Json::parse(json.toStdString()));
        // Ends the unreadable rows before the list is used.
        if (choices == "!") {
            QVERIFY(!list);
            return;
        }
        QVERIFY(list);
        QStringList got;
        for (const bahasa_get_all::Bahasa& bahasa : list->list)
            got << bahasa.id + "=" + bahasa.label;
        QCOMPARE(got.join('|'), choices);
    }

    // Write then read gives an equal record, microseconds and the local/UTC distinction included.
    void wishlistCopySurvivesWriteAndRead() {
        const auto copy = wire::read<model_wishlist_all::BukuPerpustakaan>(
            Json::parse(samples::kBukuPerpustakaan));
        // The sample's fraction .123456 must be kept in full; a date type with milliseconds only
        // would lose the last three digits.
        QCOMPARE(copy.updatedAt->microsecond(), 123456);
        // batasPromo is sent without a Z, so it has to stay a local time.
        QVERIFY(!copy.buku->promo->batasPromo->isUtc());
        // Compares whole records, so a field that changes between writing and reading fails here
        // even if it isn't checked by name.
        QCOMPARE(wire::read<model_wishlist_all::BukuPerpustakaan>(wire::write(copy)), copy);
        // Wraps the single library sample into a list answer. Json::array states that the value is
        // a list, which braces alone would leave to the JSON type to work out.
        const auto full = wire::read<DaftarPerpustakaanPublik>(
            Json{{"listPerpustakaan", Json::array({Json::parse(samples::kPerpustakaan)})}});
        QCOMPARE(full.listPerpustakaan.first().kode, QString("UNV01"));
        QCOMPARE(full.listPerpustakaan.first().banner.size(), 2);
    }

    // Screens turn a catalogue item into the book cards' record and back by writing one and
    // reading the other; the keys the two share have the same kinds, so neither way fails.
    void catalogueItemConversion() {
        const auto copy = wire::read<model_wishlist_all::BukuPerpustakaan>(
            Json::parse(samples::kBukuPerpustakaan));
        // The written wishlist record serves as input for the other type, so the two are tied by
        // their keys and value kinds, not by a C++ conversion. Changing a shared key in one model
        // breaks this step.
        const auto item = wire::tryRead<model_all_buku_perpustakaan::Payload>(wire::write(copy));
        QVERIFY(item);
        // The way back must give an equal record, which proves that the catalogue type carries all
        // the fields of the wishlist copy.
        QCOMPARE(wire::read<model_wishlist_all::BukuPerpustakaan>(wire::write(*item)), copy);

        // Adds keys the wishlist record doesn't have, at the top level, in the book and in its
        // promo, to make a fuller catalogue item.
        Json catalogue = wire::write(*item);
        catalogue["katalogBukuPerpustakaan"] = {{"id", "kat-1"}, {"nama", "Fiksi"}};
        catalogue["buku"]["peringatan"] = true;
        catalogue["buku"]["keterangan"] = "Untuk pembaca dewasa";
        catalogue["buku"]["bahasa"] = {{"id", "id"}, {"bahasaResmi", "Indonesia"}};
        catalogue["buku"]["promo"]["mulaiPromo"] = "2024-01-01T00:00:00.000Z";
        const auto full = wire::tryRead<model_all_buku_perpustakaan::Payload>(catalogue);
        QVERIFY(full);
        const auto card = wire::tryRead<model_wishlist_all::BukuPerpustakaan>(wire::write(*full));
        QVERIFY(card);
        // The added keys must neither stop the reading nor leave a trace: the card equals the copy
        // made before they were added.
        QCOMPARE(*card, copy);
    }
};

// Starts the tests with a QCoreApplication, so they need no display; the models are checked
// without any GUI class.
QTEST_GUILESS_MAIN(TstAccountModels)
#include "tst_account_models.moc"
