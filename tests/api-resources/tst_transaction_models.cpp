// Borrowing and renting, printed-book loans, token packages and top-ups, access rights.

#include "api/hak-akses/model/model_all_access.h"
#include "api/hak-akses/model/model_check_access.h"
#include "api/hak-akses/model/model_last_access.h"
#include "api/hak-akses/model/model_set_default_access_right.h"
#include "api/paket-token/model/model_paket_token.h"
#include "api/topup/model/model_topup.h"
#include "api/topup/topup_amount.h"
#include "api/transaksi-fisik/model/model_transaksi_fisik.h"
#include "api/transaksi/model/model_pinjam.h"
#include "api/transaksi/model/model_sewa.h"
#include "wire_table.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace wire_table;
using namespace std::chrono_literals;

namespace {

// Feeds JSON samples through the transaction, token and access models and compares what comes out
// with the expected JSON, or expects the whole answer to be refused. Each row names a model,
// readers() turns the name into a function, and check() from the shared table helper judges the
// outcome. Models with a writer are written back as they are, while lists and records without one
// go through the small renderers at the top. Further tables pin the order of written keys, the
// loan state at a fixed moment, and the pricing of typed token amounts up to the 64-bit limit.
Json renderPinjamHistory(const Json& in) {
    Json list = Json::array();
    for (const ModelPinjam& p : wire::read<ModelAllPinjam>(in).payload)
        list.push_back(wire::write(p));
    return Json{{"payload", list}};
}

// Works like the borrowing history: only the list is rendered, in the order received, so paging
// fields in the input have no influence on the comparison.
Json renderSewaHistory(const Json& in) {
    Json list = Json::array();
    for (const ModelSewa& s : wire::read<ModelAllSewa>(in).payload)
        list.push_back(wire::write(s));
    return Json{{"payload", list}};
}

// JSON has no form for infinity or NaN, so these become the texts "inf" and "nan" and stay
// distinct from null, which means no value. The sign is not kept: minus infinity also reads "inf".
Json number(const std::optional<double>& n) {
    return n ? (std::isfinite(*n) ? Json(*n) : Json(std::isnan(*n) ? "nan" : "inf"))
             : Json(nullptr);
}

// Prices and extra days are rendered as integers, token counts as doubles through number(). The
// package name is not rendered, so a row cannot show how it was read.
Json renderPackages(const Json& in) {
    Json list = Json::array();
    for (const PaketToken& p : wire::read<PaketTokenList>(in).listPaketToken)
        list.push_back(Json{{"id", p.id ? Json(p.id->toStdString()) : Json(nullptr)},
                            {"harga", p.harga ? Json(*p.harga) : Json(nullptr)},
                            {"jumlahToken", number(p.jumlahToken)},
                            {"tambahanMasaAktif",
                             p.tambahanMasaAktif ? Json(*p.tambahanMasaAktif) : Json(nullptr)}});
    return Json{{"listPaketToken", list}};
}

Json renderTopup(const Json& in) {
    const auto t = wire::read<Topup>(in);
    // Keeps a missing text apart from an empty one: the first becomes null, the second "".
    auto text = [](const std::optional<QString>& s) {
        return s ? Json(s->toStdString()) : Json(nullptr);
    };
    return Json{{"id", text(t.id)},
                {"status", text(t.status)},
                {"metode", text(t.metode)},
                {"bankCode", text(t.bankCode)},
                {"vaNumber", text(t.vaNumber)},
                {"qrString", text(t.qrString)},
                {"harga", t.harga ? Json(*t.harga) : Json(nullptr)},
                {"jumlahToken", number(t.jumlahToken)}};
}

// The keys are the values used in the model column of reading_data. The packages and the top-up
// use renderers, which limits their rows to the fields those renderers show.
const QMap<QString, Reader>& readers() {
    static const QMap<QString, Reader> map{
        {"pinjam", written<ModelPinjam>()},
        {"pinjamHistory", renderPinjamHistory},
        {"sewa", written<ModelSewa>()},
        {"sewaHistory", renderSewaHistory},
        {"fisik", written<ModelAllTransaksiFisik>()},
        {"packages", renderPackages},
        {"topup", renderTopup},
        {"allAccess", written<ModelAllAccess>()},
        {"lastAccess", written<ModelLastAccess>()},
        {"checkAccess", written<ModelCheckAccess>()},
        {"defaultAccess", written<ModelSetDefaultAccessRight>()},
    };
    return map;
}

} // namespace

class TstTransactionModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reading_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected"); // empty: the whole answer is refused

        // Borrowing.
        QTest::newRow("borrowing empty")
            << "pinjam" << QByteArray("{}")
            << QByteArray(R"({"id":null,"createdAt":null,"updatedAt":null,"tanggalPinjam":null,
                "tanggalKembali":null,"user":null,"bukuPerpust":null})");
        // Most counts and prices here are lenient: "3" becomes 3, "250.9" is cut to 250, 120.0
        // becomes 120, and text that is no number, such as "abc", becomes null without refusing
        // the answer.
        QTest::newRow("borrowing lenient numbers")
            << "pinjam"
            << QByteArray(R"({"bukuPerpust":{"jumlahSoftCopy":"3","jumlahSiapPinjam":"abc",
                "buku":{"jumlahHalaman":120.0,"hargaSewa":"250.9","promo":{"jumlah":"x"},
                        "penerbit":{"isAktif":true,"NPSN":"1"}},
                "katalogBukuPerpustakaan":{"urutanDitampilkan":3},"id":"bp"}})")
            << QByteArray(R"({"bukuPerpust":{"jumlahSoftCopy":3,"jumlahSiapPinjam":null,
                "buku":{"jumlahHalaman":120,"hargaSewa":250,"promo":{"jumlah":null},
                        "penerbit":{"isAktif":true,"NPSN":"1","warnaDasar":null}},
                "katalogBukuPerpustakaan":{"urutanDitampilkan":3},"id":"bp"}})");
        // The display position is strict, unlike the counts beside it: the text "3" refuses the
        // whole borrowing.
        QTest::newRow("borrowing position text")
            << "pinjam"
            << QByteArray(
                   R"({"bukuPerpust":{"katalogBukuPerpustakaan":{"urutanDitampilkan":"3"}}})")
            << QByteArray();
        QTest::newRow("borrowing due not a date")
            << "pinjam" << QByteArray(R"({"tanggalKembali":"minggu depan"})") << QByteArray();
        QTest::newRow("borrowing user text")
            << "pinjam" << QByteArray(R"({"user":"u"})") << QByteArray();
        // For a borrowing user these fields are kept as whatever JSON arrives, so the number 5 and
        // an empty object survive, and the token text "150.00" keeps its trailing zeros.
        QTest::newRow("borrowing user kinds")
            << "pinjam"
            << QByteArray(R"({"user":{"passwordUpdatedAt":5,"tokenForgotPassword":{},"role":null,
                "perpustakaan":{"kode":"K"},"token":"150.00"}})")
            << QByteArray(R"({"user":{"passwordUpdatedAt":5,"tokenForgotPassword":{},"role":null,
                "perpustakaan":{"kode":"K","isAktif":null},"token":"150.00"}})");
        // The offset is applied and then lost: 09:30 at +07:00 is written as 02:30 UTC, with
        // milliseconds added.
        QTest::newRow("borrowing zone written in utc")
            << "pinjam" << QByteArray(R"({"tanggalPinjam":"2024-03-01T09:30:00+07:00"})")
            << QByteArray(R"({"tanggalPinjam":"2024-03-01T02:30:00.000Z"})");
        QTest::newRow("history missing") << "pinjamHistory" << QByteArray(R"({"totalData":3})")
                                         << QByteArray(R"({"payload":[]})");
        // The ids run downwards on purpose: reading must keep the order received and not sort.
        QTest::newRow("history in order")
            << "pinjamHistory" << QByteArray(R"({"payload":[{"id":"2"},{"id":"1"}]})")
            << QByteArray(R"({"payload":[{"id":"2"},{"id":"1"}]})");
        // Only a missing or null list counts as empty. An object in its place refuses the answer.
        QTest::newRow("history not a list")
            << "pinjamHistory" << QByteArray(R"({"payload":{}})") << QByteArray();

        // Renting.
        QTest::newRow("rental")
            << "sewa" << QByteArray(R"({"hargaSewa":"500","bukuAnggota":{"jumlahHalaman":"120"},
                "user":{"passwordUpdatedAt":"2024-01-01T00:00:00Z","perpustakaan":{"warnaDasar":"biru"}}})")
            << QByteArray(R"({"hargaSewa":500,"bukuAnggota":{"jumlahHalaman":120},
                "user":{"passwordUpdatedAt":"2024-01-01T00:00:00.000Z",
                        "perpustakaan":{"warnaDasar":"biru"}}})");
        // The rental user is stricter than the borrowing user: the same field must be a date here,
        // so the number 5 that passes above is refused.
        QTest::newRow("rental user date kind")
            << "sewa" << QByteArray(R"({"user":{"passwordUpdatedAt":5}})") << QByteArray();
        QTest::newRow("rental history null") << "sewaHistory" << QByteArray(R"({"payload":null})")
                                             << QByteArray(R"({"payload":[]})");

        // Printed-book loans.
        QTest::newRow("loans")
            << "fisik"
            << QByteArray(R"({"nextPage":2,"previousPage":null,"payload":[{"status":"dipinjam",
                "bukuFisik":{"judul":"J","assetSampul":{"id":"a"}}}]})")
            << QByteArray(R"({"totalAllData":null,"nextPage":2,"previousPage":null,
                "payload":[{"status":"dipinjam","bukuFisik":{"judul":"J","penulis":null,
                "assetSampul":{"id":"a"}}}]})");
        // Paging numbers are strict in this model; the quoted "10" is not converted.
        QTest::newRow("loans limit text")
            << "fisik" << QByteArray(R"({"limit":"10"})") << QByteArray();

        // Token packages and top-ups: lenient numbers.
        QTest::newRow("package numbers")
            << "packages"
            << QByteArray(R"({"listPaketToken":[{"id":"p","nama":5,"harga":"120","jumlahToken":12.5,
                "tambahanMasaAktif":" 30 "},{"harga":250.9,"jumlahToken":"150"},
                {"harga":"abc","jumlahToken":true,"tambahanMasaAktif":-2.5}]})")
            << QByteArray(R"({"listPaketToken":[{"id":"p","harga":120,"jumlahToken":12.5,
                "tambahanMasaAktif":30},{"harga":250,"jumlahToken":150.0},
                {"harga":null,"jumlahToken":null,"tambahanMasaAktif":-2}]})");
        // The token count is a double, so the text "Infinity" is a number it can hold and is kept.
        // number() makes it visible as "inf".
        QTest::newRow("package count not a number kept")
            << "packages" << QByteArray(R"({"listPaketToken":[{"jumlahToken":"Infinity"}]})")
            << QByteArray(R"({"listPaketToken":[{"jumlahToken":"inf"}]})");
        // The price is an integer, which has no NaN, so the answer is refused. This differs from
        // text that is no number at all, which reads as null.
        QTest::newRow("package price NaN")
            << "packages" << QByteArray(R"({"listPaketToken":[{"harga":"NaN"}]})") << QByteArray();
        QTest::newRow("package price beyond 64 bits")
            << "packages" << QByteArray(R"({"listPaketToken":[{"harga":"1e300"}]})")
            << QByteArray();
        // Written as whole digits but above 9223372036854775807, so it is refused instead of being
        // wrapped or clamped.
        QTest::newRow("package price huge integer text")
            << "packages" << QByteArray(R"({"listPaketToken":[{"harga":"99999999999999999999"}]})")
            << QByteArray();
        // This is 2^53 + 1, the first whole number a double cannot hold; going through a double
        // would give 9007199254740992. The row proves that digit text is converted as an integer.
        QTest::newRow("package price exact large")
            << "packages" << QByteArray(R"({"listPaketToken":[{"harga":"9007199254740993"}]})")
            << QByteArray(R"({"listPaketToken":[{"harga":9007199254740993}]})");
        QTest::newRow("packages missing") << "packages" << QByteArray(R"({"listPaketToken":null})")
                                          << QByteArray(R"({"listPaketToken":[]})");
        QTest::newRow("packages object")
            << "packages" << QByteArray(R"({"listPaketToken":{}})") << QByteArray();
        // The lenient treatment is for numbers only: an id must be text, and 5 is not turned into
        // "5".
        QTest::newRow("package id number")
            << "packages" << QByteArray(R"({"listPaketToken":[{"id":5}]})") << QByteArray();
        // The expiry value 5 does no harm because this rendering does not include it, and the
        // unsent QR text shows as null.
        QTest::newRow("topup")
            << "topup" << QByteArray(R"({"id":"t","status":"paid","metode":"VA","bankCode":"BNI",
                "vaNumber":"8808","harga":"1500","jumlahToken":"15","expiresAt":5})")
            << QByteArray(R"({"id":"t","status":"paid","metode":"VA","bankCode":"BNI",
                "vaNumber":"8808","qrString":null,"harga":1500,"jumlahToken":15.0})");
        QTest::newRow("topup status number")
            << "topup" << QByteArray(R"({"status":1})") << QByteArray();

        // Access rights.
        QTest::newRow("all access")
            << "allAccess"
            << QByteArray(R"({"user":{"role":{"nama":"x"},"profil":{"id":"p"},"token":1},
                "listAccess":[{"id":"1","hakAkses":true},{"id":"2"},{"id":"3","perpustakaan":{"NPSN":"9"}}]})")
            << QByteArray(R"({"user":{"role":{},"profil":{"id":"p","createdAt":null},"token":1},
                "listAccess":[{"id":"1","hakAkses":true},{"id":"2","perpustakaan":null},
                {"id":"3","perpustakaan":{"NPSN":"9","deskripsi":null}}]})");
        QTest::newRow("access list missing")
            << "allAccess" << QByteArray("{}") << QByteArray(R"({"user":null,"listAccess":[]})");
        // Only a real JSON boolean is accepted; a word for yes refuses the whole list.
        QTest::newRow("access right text")
            << "allAccess" << QByteArray(R"({"listAccess":[{"hakAkses":"ya"}]})") << QByteArray();
        QTest::newRow("access role text")
            << "lastAccess" << QByteArray(R"({"user":{"role":"r"}})") << QByteArray();
        QTest::newRow("last access")
            << "lastAccess"
            << QByteArray(R"({"id":"l","perpustakaanId":"lib1","user":{"role":null}})")
            << QByteArray(R"({"id":"l","user":{"role":null},"perpustakaanId":"lib1"})");
        QTest::newRow("check access description number")
            << "checkAccess" << QByteArray(R"({"perpustakaan":{"deskripsi":5}})") << QByteArray();
        // An explicit false must come back as false and not be confused with a missing right.
        QTest::newRow("check access")
            << "checkAccess" << QByteArray(R"({"id":"c","hakAkses":false})")
            << QByteArray(R"({"id":"c","user":null,"perpustakaan":null,"hakAkses":false})");
        // A bad date deep inside the user still refuses the outer record.
        QTest::newRow("default access date")
            << "defaultAccess" << QByteArray(R"({"user":{"tokenForgotPasswordExpiredAt":"x"}})")
            << QByteArray();
    }
    void reading() {
        QFETCH(QString, model);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        check(readers().value(model), input, expected);
    }

    void writerKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("library of a copy")
            << keysOf(wire::write(BukuPerpustPerpustakaan{}))
            << "id,kode,nama,deskripsi,noTelepon,email,tahunBerdiri,warnaDasar,NPSN";
        QTest::newRow("organisation")
            << keysOf(wire::write(PenerbitClass{}))
            << "id,createdAt,updatedAt,nama,kode,noTelepon,deskripsi,email,namaPIC,"
               "contactPersonPIC,tahunBerdiri,warnaDasar,NPSN,isAktif";
        // Holds the same fourteen names as the organisation above but in another order, with the
        // founding year and colour ahead of the contact fields. The two records therefore cannot
        // share one expected string.
        QTest::newRow("rental library")
            << keysOf(wire::write(model_sewa::Perpustakaan{}))
            << "id,createdAt,updatedAt,nama,kode,noTelepon,deskripsi,tahunBerdiri,warnaDasar,"
               "email,namaPIC,contactPersonPIC,NPSN,isAktif";
        QTest::newRow("borrowing user")
            << keysOf(wire::write(model_pinjam::User{}))
            << "id,createdAt,updatedAt,username,passwordUpdatedAt,email,nama,jenisKelamin,"
               "noTelepon,urlFotoProfil,tokenForgotPassword,tokenForgotPasswordExpiredAt,token,"
               "role,perpustakaan,penerbit,isAktif";
        QTest::newRow("rental") << keysOf(wire::write(ModelSewa{}))
                                << "id,createdAt,updatedAt,hargaSewa,tanggalSewa,tanggalHabisSewa,"
                                   "user,bukuAnggota";
        QTest::newRow("loan")
            << keysOf(wire::write(TransaksiFisikItem{}))
            << "id,createdAt,updatedAt,userId,bukuFisikId,perpustakaanId,"
               "tanggalPinjam,tanggalKembali,tanggalDikembalikan,status,bukuFisik";
        // Differs from the borrowing user: it has a profil and no creation or update times,
        // library or publisher.
        QTest::newRow("access user")
            << keysOf(wire::write(model_check_access::User{}))
            << "id,username,passwordUpdatedAt,email,nama,jenisKelamin,noTelepon,urlFotoProfil,"
               "tokenForgotPassword,tokenForgotPasswordExpiredAt,token,role,profil,isAktif";
    }
    void writerKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QCOMPARE(keys, expected);
    }

    // The loan getters against a fixed "now".
    void loanStatus_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("dueInSeconds"); // relative to now; min(): no due date
        QTest::addColumn<bool>("dipinjam");
        QTest::addColumn<bool>("almostDue");
        QTest::addColumn<bool>("overdue");
        // Typed as qint64 so that products such as 95 * h match the column type; a plain int would
        // not.
        constexpr qint64 h = 3600;
        // The smallest 64-bit value marks a loan with no due date, because 0 already means due at
        // this very moment.
        constexpr qint64 none = std::numeric_limits<qint64>::min();
        QTest::newRow("3 days 23 hours") << "DIPINJAM" << 95 * h << true << true << false;
        // The boundary is exclusive: 96 hours is not yet almost due, while one second less is.
        QTest::newRow("exactly 4 days") << "DIPINJAM" << 96 * h << true << false << false;
        QTest::newRow("4 days less a second") << "DIPINJAM" << 96 * h - 1 << true << true << false;
        // Overdue begins strictly after the due time, so a loan due at this moment is not late.
        QTest::newRow("due now") << "DIPINJAM" << qint64(0) << true << true << false;
        // Almost due and overdue can both hold. The results match whole days cut towards zero: 5
        // hours late counts as 0 days, while 30 hours late counts as -1 and falls outside the
        // range.
        QTest::newRow("5 hours ago") << "DIPINJAM" << -5 * h << true << true << true;
        QTest::newRow("30 hours ago") << "DIPINJAM" << -30 * h << true << false << true;
        QTest::newRow("returned") << "DIKEMBALIKAN" << -30 * h << false << false << false;
        // The status is compared with its case: lower-case text does not count as borrowed, so
        // neither warning applies.
        QTest::newRow("lower case") << "dipinjam" << h << false << false << false;
        // Without a due date the loan still counts as borrowed, but it can be neither almost due
        // nor overdue.
        QTest::newRow("no due date") << "DIPINJAM" << none << true << false << false;
        QTest::newRow("no status") << QString() << h << false << false << false;
    }
    void loanStatus() {
        QFETCH(QString, status);
        QFETCH(qint64, dueInSeconds);
        QFETCH(bool, dipinjam);
        QFETCH(bool, almostDue);
        QFETCH(bool, overdue);
        // A due date with microseconds, read from the wire as the screens get it.
        const auto now = TransaksiFisikItem::Clock::time_point(1717000000123456us);
        TransaksiFisikItem loan;
        // A null QString in the table means no status at all, so the field is left unset instead
        // of being given an empty text.
        if (!status.isNull())
            loan.status = status;
        if (dueInSeconds != std::numeric_limits<qint64>::min()) {
            const qint64 dueMicros = 1717000000123456 + dueInSeconds * 1000000;
            constexpr qint64 day = 86400000000LL;
            // The UTC constructor takes a date and the microseconds since midnight, so the instant
            // is split in two. For the row due now, 1717000000123456 gives day 19872 and a
            // remainder of 59200123456, which is 16:26:40.123456.
            const qint64 days = dueMicros / day; // positive here, so this is the floor
            loan.tanggalKembali =
                wire::WireDateTime::utc(QDate(1970, 1, 1).addDays(days), dueMicros - days * day);
            // Stops the row if the date was refused; otherwise the loan would quietly be tested as
            // one without a due date.
            QVERIFY(loan.tanggalKembali);
        }
        QCOMPARE(loan.isDipinjam(), dipinjam);
        // The moment is passed in, so the results near a boundary do not depend on the clock of
        // the machine.
        QCOMPARE(loan.isAlmostDue(now), almostDue);
        QCOMPARE(loan.isOverdue(now), overdue);
    }

    // A custom purchase is priced at 100 rupiah a token; a price beyond 64 bits is refused.
    void customAmount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("tokens");
        QTest::addColumn<qint64>("rupiah"); // -1: refused
        // Dividing this limit by 100 gives 92233720368547758 tokens, the most that can be priced:
        // times 100 is 9223372036854775800, which still fits. One token more would need
        // 9223372036854775900, which does not.
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        // Non-digits are dropped and the remaining digits joined: "1a2b" is 12 tokens, priced at
        // 1200.
        QTest::newRow("digits among letters") << "1a2b" << qint64(12) << qint64(1200);
        // Empty input is a valid zero with a price of 0, not a refusal.
        QTest::newRow("empty") << "" << qint64(0) << qint64(0);
        QTest::newRow("five") << "5" << qint64(5) << qint64(500);
        QTest::newRow("largest priced")
            << QString::number(max / 100) << max / 100 << max / 100 * 100;
        QTest::newRow("one past largest")
            << QString::number(max / 100 + 1) << max / 100 + 1 << qint64(-1);
        // The count itself can be held, and only its price overflows, so parsing succeeds and
        // pricing refuses.
        QTest::newRow("largest count") << QString::number(max) << max << qint64(-1);
        // A number too large to hold becomes the largest count instead of wrapping or falling to
        // 0, which makes the pricing step refuse it.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << max << qint64(-1);
        // Letters are removed before the limit is applied, so splitting the digits does not avoid
        // the clamp.
        QTest::newRow("beyond 64 bits among letters")
            << "9x9999999999999999999" << max << qint64(-1);
    }
    void customAmount() {
        QFETCH(QString, typed);
        QFETCH(qint64, tokens);
        QFETCH(qint64, rupiah);
        QCOMPARE(topup_amount::tokensFromTyped(typed), tokens);
        // Priced from the expected count and not from the parsed one, so the two functions are
        // checked independently of each other.
        const auto price = topup_amount::rupiahForTokens(tokens);
        // No price comes back when the product would overflow. -1 can stand for that here, since
        // the counts in the table are never negative.
        QCOMPARE(price.value_or(-1), rupiah);
        // The message takes no arguments, so it is checked on every row, including those where the
        // price is accepted.
        QVERIFY(!topup_amount::amountTooLargeMessage().isEmpty());
    }
};

// Nothing here draws or needs a display, so the runner uses a core application.
QTEST_GUILESS_MAIN(TstTransactionModels)
#include "tst_transaction_models.moc"
