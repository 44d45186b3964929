// Borrowing, renting, printed-book loans, tokens and access rights against the fake service:
// what each routine sends, and the flows that change the member's collection and balance.

#include "api/api_client.h"
#include "api/auth/data/auth_profile.h"
#include "api/buku-perpustakaan/data/buku_perpustakaan_get_all.h"
#include "api/byte_stream.h"
#include "api/hak-akses/data/check_access.h"
#include "api/hak-akses/data/get_all_access.h"
#include "api/hak-akses/data/get_last_access.h"
#include "api/hak-akses/data/set_default_access_right.h"
#include "api/koleksi/data/check_collection.h"
#include "api/paket-token/data/get_paket_token.h"
#include "api/topup/data/get_topup_status.h"
#include "api/topup/data/post_topup.h"
#include "api/topup/topup_amount.h"
#include "api/transaksi-fisik/data/transaksi_fisik_my_history.h"
#include "api/transaksi/data/pinjam_create_one.h"
#include "api/transaksi/data/pinjam_my_history.h"
#include "api/transaksi/data/sewa_create_one.h"
#include "api/transaksi/data/sewa_my_history.h"
#include "api/voucher/data/redeem_voucher.h"
#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "wait_task.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QPdfDocument>
#include <QTest>
#include <QTimer>

namespace {

// Two halves share this setup. calls() maps a row name to a closure that runs one routine to its
// end and flattens the answer to a short string; requests_data() lists, under the same name, the
// request expected on the wire and that string, and requests() joins the two through the current
// row's tag. The later tests chain several calls against the one fake service and watch status
// codes, histories, file access and the balance. They rely on init(), which Qt Test runs before
// each test and each table row, so that the expected counts and balances start from the same
// state.
const QString kLib = QString::fromLatin1(fake_sample::kLibraryId);

using Call = std::function<QString()>;

// An answer without data becomes "-", and the summary runs only when data is there. Rows that
// expect a refusal pass a summary returning an empty string, so an unexpected success gives "" and
// fails against "-".
template <class T, class Summary> QString outcome(const APIResponse<T>& r, Summary summary) {
    return r.data ? summary(*r.data) : QStringLiteral("-");
}

// The order of the checks decides the label: a loan that is both overdue and lent reads "overdue",
// and "returned" is what remains when none of the three holds.
QString loanLabels(const ModelAllTransaksiFisik& m) {
    QStringList out;
    for (const TransaksiFisikItem& loan : m.payload)
        out << (loan.isOverdue()     ? "overdue"
                : loan.isAlmostDue() ? "almost"
                : loan.isDipinjam()  ? "lent"
                                     : "returned");
    return out.join(u',');
}

// Building the map sends nothing; a request goes out only when a closure is called. Keys must
// equal the row names in requests_data() exactly: an unknown name makes value() return an empty
// std::function, and calling that throws.
const QMap<QString, Call>& calls() {
    static const QMap<QString, Call> map{
        {"borrow",
         [] {
             return outcome(waitTask(pinjamCreateOne("bp-6")), [](const ModelPinjam& p) {
                 return p.bukuPerpust->buku->judul.value_or("?");
             });
         }},
        {"borrow empty id",
         [] {
             return outcome(waitTask(pinjamCreateOne("")), [](const auto&) { return QString(); });
         }},
        {"borrow nothing left",
         [] {
             return outcome(waitTask(pinjamCreateOne("bp-2")),
                            [](const auto&) { return QString(); });
         }},
        {"rent default scheme",
         [] {
             // The empty scheme id is left out of the body altogether, as the row's expected bytes
             // show, whereas an empty book or package id is sent as "".
             return outcome(waitTask(sewaCreateOne("buku-7", "")),
                            [](const ModelSewa& s) -> QString {
                                // Price in rupiah, then the balance after renting. At 100 rupiah a
                                // token, 1000 costs 10 tokens, so 25 becomes 15 and the row
                                // expects "1000 15.00". A missing field shows as -1 or "?", which
                                // no row expects.
                                return QString::number(s.hargaSewa.value_or(-1)) + " " +
                                       s.user->token.value_or("?");
                            });
         }},
        {"rent chosen scheme",
         [] {
             return outcome(waitTask(sewaCreateOne("buku-6", "skema-7-buku-6")),
                            [](const ModelSewa& s) { return s.bukuAnggota->judul.value_or("?"); });
         }},
        {"rent too dear",
         [] {
             return outcome(waitTask(sewaCreateOne("buku-3", "skema-30-buku-3")),
                            [](const auto&) { return QString(); });
         }},
        {"borrowing history",
         [] {
             return outcome(waitTask(getPinjamMyHistory()), [](const ModelAllPinjam& m) {
                 return QString::number(m.payload.size());
             });
         }},
        {"rental history",
         [] {
             return outcome(waitTask(getSewaMyHistory()), [](const ModelAllSewa& m) {
                 return QString::number(m.payload.size());
             });
         }},
        {"printed loans",
         [] { return outcome(waitTask(getTransaksiFisikMyHistory()), loanLabels); }},
        {"packages",
         [] {
             return outcome(waitTask(getPaketToken()), [](const PaketTokenList& l) -> QString {
                 // Takes the second package. With a shorter list value() hands back a default
                 // record, so the row fails on its text instead of reading out of range.
                 const PaketToken& p = l.listPaketToken.value(1);
                 return p.id.value_or("?") + ":" + QString::number(p.harga.value_or(-1)) + ":" +
                        QString::number(p.jumlahToken.value_or(-1)) + ":" +
                        QString::number(p.tambahanMasaAktif.value_or(-1));
             });
         }},
        {"top-up package by QRIS",
         [] {
             // Fields not named here stay unset and do not appear in the body. The key order on
             // the wire comes from the writer, not from this initialiser: paketTokenId goes out
             // before metode.
             return outcome(waitTask(postTopup({.metode = "QRIS", .paketTokenId = "paket-50"})),
                            [](const Topup& t) -> QString {
                                return t.status.value_or("?") + " " +
                                       QString::number(t.harga.value_or(-1)) +
                                       (t.qrString ? " qr" : "");
                            });
         }},
        {"top-up custom by VA",
         [] {
             // The amount is sent in rupiah while the answer counts tokens: 5 tokens go out as
             // customAmount 500 and come back as 5.
             const auto amount = topup_amount::rupiahForTokens(5);
             return outcome(
                 waitTask(postTopup({.metode = "VA", .customAmount = amount, .bankCode = "BNI"})),
                 [](const Topup& t) -> QString {
                     return t.bankCode.value_or("?") + " " +
                            QString::number(t.jumlahToken.value_or(-1)) + (t.vaNumber ? " va" : "");
                 });
         }},
        {"top-up empty package",
         [] {
             return outcome(waitTask(postTopup({.metode = "QRIS", .paketTokenId = ""})),
                            [](const auto&) { return QString(); });
         }},
        {"top-up status unknown",
         [] {
             return outcome(waitTask(getTopupStatus("topup-x")),
                            [](const auto&) { return QString(); });
         }},
        {"all access",
         [] {
             // One "code=1" or "code=0" per library, in the order of the answer; a missing right
             // counts as 0.
             return outcome(waitTask(getAllAccess()), [](const ModelAllAccess& m) {
                 QStringList out;
                 for (const Access& a : m.listAccess)
                     out << a.perpustakaan->kode.value_or("?") + "=" +
                                (a.hakAkses.value_or(false) ? "1" : "0");
                 return out.join(u',');
             });
         }},
        {"last access",
         [] {
             return outcome(waitTask(getLastAccess()), [](const ModelLastAccess& m) {
                 return m.perpustakaanId.value_or("?");
             });
         }},
        {"check access",
         [] {
             // A denied right would still be an answer with data, so "no" stays distinct from the
             // "-" of a failed call.
             return outcome(waitTask(checkAccess(kLib)), [](const ModelCheckAccess& m) {
                 return QString(m.hakAkses.value_or(false) ? "yes" : "no");
             });
         }},
        {"check access empty id",
         [] { return outcome(waitTask(checkAccess("")), [](const auto&) { return QString(); }); }},
        {"default access",
         [] {
             return outcome(waitTask(setDefaultAccessRight()),
                            [](const ModelSetDefaultAccessRight& m) {
                                return m.perpustakaan->id.value_or("?");
                            });
         }},
    };
    return map;
}

// Reads a whole streamed body.
QByteArray readAll(const std::shared_ptr<ByteStream>& stream) {
    QByteArray bytes;
    // The loop ends when next() yields no piece. The test is on the holder, not on its length, so
    // a piece of zero bytes would not cut the body short.
    while (auto piece = waitTask(stream->next()))
        bytes += *piece;
    return bytes;
}

// Gives the page count, or -1 when the bytes do not load as a PDF, so an error body can't pass for
// a document. The bytes are taken by value because QBuffer works on an array that must outlive it,
// and the buffer is declared before the document so that it is destroyed after it.
int pdfPages(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    return document.status() == QPdfDocument::Status::Ready ? document.pageCount() : -1;
}

} // namespace

// Qt Test calls init() before each test and uses requests_data() to feed requests(); the other
// private slots run as tests of their own.
class TstTransactionRoutines : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

    // The balance as the member's profile shows it ("25.00"), in whole tokens.
    qint64 balance() {
        // This sends a request of its own, so it can't be used where the log is counted, as in
        // requests().
        const auto profile = waitTask(authProfile());
        // Keeps the part before the dot: "25.00" gives 25, and a fraction would be dropped, not
        // rounded. A failed call or a missing token gives -1, which no test expects.
        return profile.data ? profile.data->token.value_or("-1").section(u'.', 0, 0).toLongLong()
                            : -1;
    }

private Q_SLOTS:
    void init() {
        // The reset comes first so that the sign-in belongs to the fresh state. The sign-in must
        // leave nothing in the request log, since requests() expects exactly one entry there.
        fake.reset();
        fake.signIn();
    }

    void requests_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body"); // exact bytes; empty: no body and no content type
        QTest::addColumn<QString>("result");  // "-": no data

        QTest::newRow("borrow") << QByteArray("POST") << QByteArray("/pinjam")
                                << QByteArray(R"({"bukuPerpustakaanId":"bp-6"})")
                                << "Atlas Bintang";
        // The empty id still has to reach the service: requests() wants one logged request even
        // for a row whose result is "-".
        QTest::newRow("borrow empty id") << QByteArray("POST") << QByteArray("/pinjam")
                                         << QByteArray(R"({"bukuPerpustakaanId":""})") << "-";
        QTest::newRow("borrow nothing left")
            << QByteArray("POST") << QByteArray("/pinjam")
            << QByteArray(R"({"bukuPerpustakaanId":"bp-2"})") << "-";
        QTest::newRow("rent default scheme")
            << QByteArray("POST") << QByteArray("/sewa") << QByteArray(R"({"bukuId":"buku-7"})")
            << "1000 15.00";
        QTest::newRow("rent chosen scheme")
            << QByteArray("POST") << QByteArray("/sewa")
            << QByteArray(R"({"bukuId":"buku-6","skemaSewaId":"skema-7-buku-6"})")
            << "Atlas Bintang";
        QTest::newRow("rent too dear")
            << QByteArray("POST") << QByteArray("/sewa")
            << QByteArray(R"({"bukuId":"buku-3","skemaSewaId":"skema-30-buku-3"})") << "-";
        // An empty history is data with no entries, hence "0" and not "-".
        QTest::newRow("borrowing history")
            << QByteArray("GET") << QByteArray("/pinjam/my-history") << QByteArray() << "0";
        QTest::newRow("rental history")
            << QByteArray("GET") << QByteArray("/sewa/my-history") << QByteArray() << "0";
        QTest::newRow("printed loans")
            << QByteArray("GET") << QByteArray("/transaksi-fisik/my-history") << QByteArray()
            << "almost,overdue,returned";
        // Id, price, tokens and added validity of the second package, joined by colons.
        QTest::newRow("packages") << QByteArray("GET") << QByteArray("/paket-token") << QByteArray()
                                  << "paket-150:15000:150:90";
        QTest::newRow("top-up package by QRIS")
            << QByteArray("POST") << QByteArray("/topup")
            << QByteArray(R"({"paketTokenId":"paket-50","metode":"QRIS"})") << "PENDING 5000 qr";
        QTest::newRow("top-up custom by VA")
            << QByteArray("POST") << QByteArray("/topup")
            << QByteArray(R"({"customAmount":500,"metode":"VA","bankCode":"BNI"})") << "BNI 5 va";
        QTest::newRow("top-up empty package")
            << QByteArray("POST") << QByteArray("/topup")
            << QByteArray(R"({"paketTokenId":"","metode":"QRIS"})") << "-";
        QTest::newRow("top-up status unknown")
            << QByteArray("GET") << QByteArray("/topup/topup-x") << QByteArray() << "-";
        QTest::newRow("all access") << QByteArray("GET") << QByteArray("/hak-akses/all-access")
                                    << QByteArray() << "VLM01=1,SMD02=0";
        QTest::newRow("last access") << QByteArray("GET") << QByteArray("/hak-akses/last-access")
                                     << QByteArray() << "perpus-velmora-1";
        QTest::newRow("check access")
            << QByteArray("POST") << QByteArray("/hak-akses/check-access-right/perpus-velmora-1")
            << QByteArray() << "yes";
        QTest::newRow("check access empty id")
            << QByteArray("POST") << QByteArray("/hak-akses/check-access-right/") << QByteArray()
            << "-";
        QTest::newRow("default access")
            << QByteArray("POST") << QByteArray("/hak-akses/set-default-access-right")
            << QByteArray() << "perpus-velmora-1";
    }
    void requests() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(QString, result);
        // The call must finish before the log is read, because the checks below look at what it
        // left there.
        QCOMPARE(calls().value(QString::fromUtf8(QTest::currentDataTag()))(), result);
        const auto log = fake.service().requests();
        // Guards first() below, which must not be called on an empty list, and catches a routine
        // that sends a second request.
        QCOMPARE(log.size(), 1);
        const FakeRequest& sent = log.first();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.target, target);
        // Compared byte for byte, so a change in key order or spacing fails even if the JSON means
        // the same.
        QCOMPARE(sent.body, body);
        QCOMPARE(sent.header("content-type").startsWith("application/json"), !body.isEmpty());
        // The check above can't see a stray header: a bodyless request with "text/plain" would
        // pass it as false equals false. This one demands that the header be absent altogether.
        QCOMPARE(sent.hasHeader("content-type"), !body.isEmpty());
    }

    // A refused call hands the service's message on.
    void refusalCarriesMessage() {
        // The member starts with 25 tokens, too few for this scheme. The data is empty, yet status
        // and message remain readable.
        const auto r = waitTask(sewaCreateOne("buku-3", "skema-30-buku-3"));
        QVERIFY(!r.data);
        QCOMPARE(r.statusCode, 400);
        QCOMPARE(r.message(), QStringLiteral("Token Anda tidak cukup untuk menyewa buku ini"));
    }

    // Borrowing adds the book to the collection and opens its file; renting and vouchers change
    // the balance.
    void borrowingAndRentingChangeCollectionAndBalance() {
        QCOMPARE(balance(), 25);
        QVERIFY(!waitTask(checkCollection("buku-6")).data);
        const QString file = fake.baseUrl() + "/asset/file-buku-6";
        // Shows that the file is closed beforehand, so that the successful open further down can
        // only be due to the borrowing.
        QCOMPARE(waitTask(apiClient().openStream(file)).statusCode, 403);

        QVERIFY(waitTask(pinjamCreateOne("bp-6")).data);
        QVERIFY(waitTask(checkCollection("buku-6")).data);
        const auto opened = waitTask(apiClient().openStream(file));
        QVERIFY(opened.data);
        QCOMPARE(pdfPages(readAll(*opened.data)), 2);
        QCOMPARE(balance(), 25);                                     // borrowing is free
        QCOMPARE(waitTask(pinjamCreateOne("bp-6")).statusCode, 400); // held already

        QVERIFY(waitTask(sewaCreateOne("buku-7", "")).data);
        // 25 less the 10 tokens of the rental.
        QCOMPARE(balance(), 15);
        QCOMPARE(waitTask(getSewaMyHistory()).data->payload.size(), 1);
        // Borrowings and rentals are kept in separate histories, and the refused second borrowing
        // above has added no entry.
        QCOMPARE(waitTask(getPinjamMyHistory()).data->payload.size(), 1);

        // The answer carries the new balance, 15 + 10 = 25, not the 10 tokens added.
        QCOMPARE(waitTask(redeemVoucher("VELMORA10")).data->token, 25);
        QCOMPARE(waitTask(redeemVoucher("VELMORA10")).statusCode, 400); // spent
        QCOMPARE(balance(), 25);
    }

    void sampleIsAPdf() {
        const auto r = waitTask(apiClient().openStream(fake.baseUrl() + "/buku/buku-2/sample"));
        QVERIFY(r.data);
        // One page, against two for the full file above; this test opens the sample without
        // borrowing anything first.
        QCOMPARE(pdfPages(readAll(*r.data)), 1);
    }

    // A top-up stays pending for a few asks, then is paid and credits its tokens once.
    void topupIsPaidAfterAFewPolls() {
        const auto created = waitTask(postTopup({.metode = "VA",
                                                 .customAmount = topup_amount::rupiahForTokens(20),
                                                 .bankCode = "BCA"}));
        // The id is dereferenced in each poll below, so the test must stop here if it is missing.
        QVERIFY(created.data && created.data->id);
        QStringList statuses;
        for (int i = 0; i < 4; ++i)
            statuses << waitTask(getTopupStatus(*created.data->id)).data->status.value_or("?");
        // The third ask turns the top-up to PAID, and the fourth shows that it stays so.
        QCOMPARE(statuses.join(u','), QStringLiteral("PENDING,PENDING,PAID,PAID"));
        // 25 + 20 = 45. Crediting on each PAID answer would already give 65 here, after two of
        // them.
        QCOMPARE(balance(), 45);
        QCOMPARE(waitTask(getTopupStatus(*created.data->id)).data->status, "PAID");
        QCOMPARE(balance(), 45); // credited once
    }

    // A search replaced by a newer one ends as a connection error.
    void cancelledSearch() {
        // The delay is far longer than the 100 ms before the cancel, so the cancel arrives while
        // the request is still waiting.
        fake.service().faults().delayMs = 2000;
        CancelToken token;
        // The lambda cancels its own copy of the token, so copies must share one state for the
        // call below to notice. The timer needs a running event loop and so fires during the wait,
        // not before it.
        QTimer::singleShot(100, [token]() mutable { token.cancel(); });
        const auto r = waitTask(getAllBukuPerpustakaan(kLib, {{"q", "laut"}}, token));
        QVERIFY(!r.data);
        QVERIFY(r.isConnectionError());
        // No answer arrived, so there is no status to report.
        QVERIFY(!r.statusCode);
    }

    // One value of the wrong kind anywhere drops the whole page.
    void wrongKindDropsTheAnswer() {
        fake.service().faults().rewriteJson = [](wire::Json& body) {
            // Spoils only the second record, putting text where a boolean belongs; the first stays
            // valid, which shows that the page is not kept in part.
            body["result"]["payload"][1]["isVisible"] = "ya";
        };
        const auto r = waitTask(getAllBukuPerpustakaan(kLib));
        QVERIFY(!r.data);
        // The status stays 200 because the HTTP exchange itself succeeded. Callers therefore have
        // to test the data, not the status, to know whether an answer is usable.
        QCOMPARE(r.statusCode, 200);
        QCOMPARE(r.message(), QStringLiteral("Gagal membaca data dari server"));
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc include that follows is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstTransactionRoutines)
#include "tst_transaction_routines.moc"
