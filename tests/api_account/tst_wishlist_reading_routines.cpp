// The wishlist, language and reading-point routines against the fake service: what each one
// sends (method, path, body, bearer, cancel token) and what it reads back.
#include "api/bahasa/data/bahasa_get_all.h"
#include "api/poin-membaca/data/check_status_poin_membaca.h"
#include "api/poin-membaca/data/get_resensi_poin_membaca.h"
#include "api/poin-membaca/data/post_resensi_poin_membaca.h"
#include "api/wishlist/data/wishlist_create_one.h"
#include "api/wishlist/data/wishlist_delete_one.h"
#include "api/wishlist/data/wishlist_get_all.h"
#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "routes/fake_reading_points_data.h"
#include "wait_task.h"

#include <QCoro/QCoroTask>
#include <QTest>

using wire::Json;

namespace {

// Flattens the list to one string per entry, in answer order, so a whole list is checked with one
// comparison. "?" stands for a copy without an id and "-" for an entry without a copy, which keeps
// the two cases apart in a failure message.
QStringList copyIds(const WishlistAll& all) {
    QStringList ids;
    for (const Wishlist& entry : all.listWishlist)
        ids << (entry.bukuPerpustakaan ? entry.bukuPerpustakaan->id.value_or("?") : "-");
    return ids;
}

} // namespace

// QTest::addColumn needs the optional type known to the meta-object system. The macro has to stand
// at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(std::optional<QString>)

class TstWishlistReadingRoutines : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

    // An empty log gives a default request, so a call that sent nothing fails its comparison
    // instead of reading last() of an empty list. Check it before the next call goes out, since
    // each new request takes its place.
    FakeRequest lastRequest() {
        const QList<FakeRequest> log = fake.service().requests();
        return log.isEmpty() ? FakeRequest{} : log.last();
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so rows start
    // from a reset, signed-in fixture and don't build on one another.
    void init() {
        fake.reset();
        fake.signIn();
    }

    // Covers an id that is given, absent, or present but empty. An absent id drops the path
    // segment, while an empty one keeps its slash and is expected to find no entries.
    void wishlistReadPaths_data() {
        QTest::addColumn<std::optional<QString>>("id");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QStringList>("copies");
        const QStringList sample{"bp-1", "bp-7"};
        QTest::newRow("library") << std::optional<QString>(fake_sample::kLibraryId)
                                 << QByteArray("/wishlist/perpus-velmora-1") << sample;
        QTest::newRow("no id") << std::optional<QString>() << QByteArray("/wishlist") << sample;
        // The inner QString() makes an optional that holds an empty string, so has_value() is true
        // here, unlike in the "no id" row.
        QTest::newRow("empty id") << std::optional<QString>(QString()) << QByteArray("/wishlist/")
                                  << QStringList{};
    }
    void wishlistReadPaths() {
        QFETCH(std::optional<QString>, id);
        QFETCH(QByteArray, target);
        QFETCH(QStringList, copies);
        const auto r = waitTask(getAllWishlist(id));
        QVERIFY2(r.data, qPrintable(r.message()));
        QCOMPARE(lastRequest().method, QByteArray("GET"));
        // The target is the undecoded text of the request line, query included, so a lost trailing
        // slash or a stray query would show up here.
        QCOMPARE(lastRequest().target, target);
        QVERIFY(lastRequest().body.isEmpty() && !lastRequest().hasHeader("content-type"));
        QVERIFY(!lastRequest().bearer().isEmpty());
        QCOMPARE(copyIds(*r.data), copies);
        // The "empty id" row expects no entries, and first() and last() must not be called on an
        // empty list. In the other rows they are bp-1, which is visible, and bp-7, which is not.
        if (!copies.isEmpty()) {
            const auto& copy = *r.data->listWishlist.first().bukuPerpustakaan;
            QCOMPARE(copy.buku->judul, QString("Laut Bercerita"));
            QCOMPARE(copy.isVisible, true);
            QCOMPARE(r.data->listWishlist.last().bukuPerpustakaan->isVisible, false);
        }
    }

    // The steps build on each other and must keep their order: the sample list bp-1, bp-7 gains
    // bp-2 at its end, then loses bp-1, which leaves bp-7, bp-2. The second removal of bp-1
    // therefore finds nothing.
    void wishlistAddAndRemove() {
        const auto added = waitTask(createOneWishlist("bp-2"));
        QVERIFY2(added.data, qPrintable(added.message()));
        QCOMPARE(lastRequest().method, QByteArray("POST"));
        QCOMPARE(lastRequest().path, QString("/wishlist"));
        // Compares exact bytes, so a renamed key, an extra field or added spacing fails the test.
        QCOMPARE(lastRequest().body, QByteArray(R"({"bukuPerpustakaanId":"bp-2"})"));
        QCOMPARE(added.data->bukuPerpustakaan->id, QString("bp-2"));
        QVERIFY(added.data->bukuPerpustakaan->buku->promo); // discounted on the cards

        const auto removed = waitTask(deleteOneWishlist("bp-1"));
        QCOMPARE(lastRequest().method, QByteArray("DELETE"));
        // The removal names its copy in the body, as the addition does; the path carries no id.
        QCOMPARE(lastRequest().path, QString("/wishlist"));
        QCOMPARE(lastRequest().body, QByteArray(R"({"bukuPerpustakaanId":"bp-1"})"));
        // Success shows as a 2xx status without an error; there is never a result.
        QVERIFY(!removed.data && !removed.error);
        QCOMPARE(removed.statusCode, 200);

        const auto after = waitTask(getAllWishlist(QString(fake_sample::kLibraryId)));
        QCOMPARE(copyIds(*after.data), (QStringList{"bp-7", "bp-2"}));

        // Removing an entry that is already gone is a real error, not a silent success: status
        // 404, with a text that message() passes on.
        const auto again = waitTask(deleteOneWishlist("bp-1"));
        QVERIFY(!again.data);
        QCOMPARE(again.statusCode, 404);
        QCOMPARE(again.message(), QString("Buku tidak ada di wishlist"));
    }

    // The token is cancelled before any call starts, so each routine has to end as a connection
    // error without sending anything. The unchanged request count proves the second half.
    void cancelledCallsAreConnectionErrors() {
        CancelToken token;
        token.cancel();
        const int before = int(fake.service().requests().size());
        QVERIFY(waitTask(createOneWishlist("bp-2", token)).isConnectionError());
        QVERIFY(waitTask(deleteOneWishlist("bp-1", token)).isConnectionError());
        QVERIFY(
            waitTask(getAllWishlist(QString(fake_sample::kLibraryId), token)).isConnectionError());
        QCOMPARE(int(fake.service().requests().size()), before);
    }

    // One odd value anywhere in the answer, and the whole list is unreadable.
    void wishlistWrongKindFailsTheWholeRead_data() {
        // Each row puts one raw JSON value at a JSON pointer in the answer and says whether the
        // list can still be read.
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("readable");
        // The inner quotes belong to the value, so it parses as the JSON string "2" and not as the
        // number 2.
        QTest::newRow("count as text") << "/result/listWishlist/0/bukuPerpustakaan/jumlahSiapPinjam"
                                       << QByteArray(R"("2")") << false;
        QTest::newRow("element not object") << "/result/listWishlist/1" << QByteArray("7") << false;
        // This field takes a value of another kind without spoiling the read, unlike the count
        // above.
        QTest::newRow("real publisher name any")
            << "/result/listWishlist/0/bukuPerpustakaan/buku/namaPenerbitReal" << QByteArray("7")
            << true;
        // A null copy is allowed and its entry is kept, so the list still has two elements.
        QTest::newRow("copy null kept")
            << "/result/listWishlist/0/bukuPerpustakaan" << QByteArray("null") << true;
    }
    void wishlistWrongKindFailsTheWholeRead() {
        QFETCH(QString, pointer);
        QFETCH(QByteArray, value);
        QFETCH(bool, readable);
        // The rewrite holds the row's variables by reference, so it may only run while this
        // function is active; the one read it serves is awaited below.
        fake.service().faults().rewriteJson = [&](Json& body) {
            body[Json::json_pointer(pointer.toStdString())] = Json::parse(value.toStdString());
        };
        const auto r = waitTask(getAllWishlist(QString(fake_sample::kLibraryId)));
        QCOMPARE(r.data.has_value(), readable);
        // The status stays 200 in every row, because the failure comes from reading the body and
        // not from the HTTP exchange.
        QCOMPARE(r.statusCode, 200);
        if (readable)
            QCOMPARE(r.data->listWishlist.size(), 2);
        else
            QCOMPARE(r.message(), QString::fromUtf8(kReadFailureMessage));
    }

    void languages() {
        const auto r = waitTask(getAllBahasa());
        QVERIFY2(r.data, qPrintable(r.message()));
        QCOMPARE(lastRequest().method, QByteArray("GET"));
        QCOMPARE(lastRequest().path, QString("/bahasa"));
        QStringList choices;
        for (const auto& bahasa : *r.data)
            choices << bahasa.id + "=" + bahasa.label;
        QCOMPARE(choices, (QStringList{"id=Indonesia", "en=Inggris", "3=Jepang"}));

        // A number in place of the list makes the whole answer unreadable, rather than giving an
        // empty list of languages.
        fake.service().faults().rewriteJson = [](Json& body) { body["result"]["listBahasa"] = 1; };
        const auto unreadable = waitTask(getAllBahasa());
        QVERIFY(!unreadable.data);
        QCOMPARE(unreadable.message(), QString::fromUtf8(kReadFailureMessage));
    }

    void readingStatusSendsTheBookIdTwice() {
        // Seeds eight read pages for this member and book. The expected answer follows from a
        // ten-page book: 8 of 10 is 80 percent, and pages 9 and 10 remain.
        fake.service()
            .state<fake_reading_points::FakeReadingPointsState>()
            .pagesRead[{fake_sample::kMemberId, "buku-1"}] = {1, 2, 3, 4, 5, 6, 7, 8};
        const auto r = waitTask(checkStatusPoinMembaca("buku-1"));
        QVERIFY2(r.data, qPrintable(r.message()));
        QCOMPARE(lastRequest().method, QByteArray("POST"));
        QCOMPARE(lastRequest().path, QString("/poin-membaca/cek-status/buku-1"));
        QCOMPARE(lastRequest().body, QByteArray(R"({"bukuId":"buku-1"})"));
        QCOMPARE(r.data->persentaseBacaBuku, 80.0);
        QCOMPARE(r.data->halamanBelumDibaca, (QList<qint64>{9, 10}));
        QCOMPARE(r.data->detail.size(), 8);
        QCOMPARE(r.data->buku->id, QString("buku-1"));

        // A whole-number percentage is read as a number.
        fake.service().faults().rewriteJson = [](Json& body) {
            body["result"]["persentaseBacaBuku"] = 100;
        };
        QCOMPARE(waitTask(checkStatusPoinMembaca("buku-1")).data->persentaseBacaBuku, 100.0);
    }

    // Follows one book from no review, through an empty one, to a real text. The first read must
    // come before any post, since it expects null.
    void reviewIsSentAndReadBack() {
        const auto before = waitTask(getResensi("buku-2"));
        QVERIFY2(before.data, qPrintable(before.message()));
        QCOMPARE(lastRequest().method, QByteArray("GET"));
        QCOMPARE(lastRequest().path, QString("/poin-membaca/resensi/buku-2"));
        QVERIFY(before.data->resensi.is_null());

        // An empty review is sent as an empty string; it is neither left out nor refused before
        // sending.
        const auto empty = waitTask(postResensi("buku-2", ""));
        QVERIFY(empty.data);
        QCOMPARE(lastRequest().body, QByteArray(R"({"resensi":""})"));

        QVERIFY(waitTask(postResensi("buku-2", "Bagus sekali.")).data);
        QCOMPARE(lastRequest().method, QByteArray("POST"));
        QCOMPARE(lastRequest().path, QString("/poin-membaca/resensi/buku-2"));
        // The field is kept as JSON, so dump() returns the text with its quotes, and the expected
        // value needs them too.
        QCOMPARE(waitTask(getResensi("buku-2")).data->resensi.dump(),
                 std::string(R"("Bagus sekali.")"));
    }
};

QTEST_GUILESS_MAIN(TstWishlistReadingRoutines)
#include "tst_wishlist_reading_routines.moc"
