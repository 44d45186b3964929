// A member opens books from the catalogue, borrows one (balance unchanged, collection mirrored,
// straight into the reader), rents another by a scheme (the profile's balance drops by its
// price), and meets a refused borrowing that keeps the sheet and his choice.

#include "journey_library.h"

#include "fake_catalogue_data.h"
#include "fake_sample_data.h"
#include "presentation/book/controller/book_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "shared/collection/collection_controller.h"
#include "shared/reader/reader_route.h"
#include "utils/notifier.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

const QString kLibrary = QString::fromLatin1(fake_sample::kLibraryId);

} // namespace

class TstJourneyBook : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<JourneyApp> app;

    // The catalogue item of a book as the catalogue lists carry it.
    model_all_buku_perpustakaan::Payload item(const QString& bookId) {
        return journey::catalogueItem(*app, bookId);
    }
    // Opens the book's detail over the shell, as a catalogue card does; `mainButton` is the label
    // the main button settles on (a held book reads "Baca Buku" as soon as the check answers).
    void openBook(const QString& bookId, const QString& title,
                  const QString& mainButton = QStringLiteral("Pinjam / Sewa Buku")) {
        Navigator::global().until([](const QString& route) { return route == QLatin1String("/"); });
        app->service().clearLog();
        auto opening =
            Navigator::global().toNamed(QStringLiteral("/book"), QVariant::fromValue(item(bookId)));
        Q_UNUSED(opening)
        QTRY_VERIFY(app->shows(title));
        QTRY_VERIFY(app->shows(mainButton));
        QTRY_VERIFY(Registry::global().find<BookController>().skemaSewa().loaded());
    }
    // What the book screen asked, without the loads of the wishlist its wishlist button made.
    QStringList bookRequests() const {
        QStringList out;
        for (const QString& request : app->apiRequests())
            if (!request.startsWith(QStringLiteral("GET /wishlist/")))
                out << request;
        return out;
    }
    static QStringList localIds(const CollectionController& collection) {
        QStringList ids;
        if (collection.bukuLokal())
            for (const ModelBukuSql& row : *collection.bukuLokal())
                ids << row.idBuku;
        return ids;
    }
    bool showsPart(const QString& part) const {
        for (const QString& text : app->visibleTexts())
            if (text.contains(part))
                return true;
        return false;
    }
    QString token() {
        const auto& profile = Registry::global().find<MemberSession>().profile();
        return profile ? profile->token.value_or(QString()) : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        app = journey::signedInToLibrary(home);
        QVERIFY(app->startOnHome());
        QTRY_COMPARE(token(), QStringLiteral("25.00"));
        // The member's two books are mirrored before he opens any. The collection is made here,
        // once the home screen has its library: without one it loads nothing.
        QTRY_VERIFY(idPerpustakaanAktif() == kLibrary);
        CollectionController& collection = Registry::global().find<CollectionController>();
        QTRY_VERIFY(collection.bukuLokal() && collection.bukuLokal()->size() == 2);
    }

    void borrowThenRent() {
        // Borrow a free copy.
        openBook(QStringLiteral("buku-6"), QStringLiteral("Atlas Bintang"));
        QVERIFY(app->shows(QStringLiteral("SAINS")));
        QVERIFY(app->shows(QStringLiteral("Sari Utami")));
        QVERIFY(app->click(QStringLiteral("bookMainButton")));
        QTRY_VERIFY(app->item(QStringLiteral("optionsKirim")));
        QTRY_VERIFY(app->shows(QStringLiteral("Sisa Token Anda 25")));
        QVERIFY(app->shows(QStringLiteral("Tersedia: 2")));
        QVERIFY(app->shows(QStringLiteral("Sewa 7 Hari")));
        QVERIFY(app->shows(QStringLiteral("(20 Token)")));
        QCOMPARE(app->item(QStringLiteral("optionsKirim"))->property("buttonState").toInt(),
                 int(ButtonState::Disable));
        QVERIFY(app->click(QStringLiteral("optionPinjam")));
        QTRY_COMPARE(app->item(QStringLiteral("optionsKirim"))->property("buttonState").toInt(),
                     int(ButtonState::Enable));
        QVERIFY(app->click(QStringLiteral("optionsKirim")));

        QTRY_COMPARE(app->stack(), (QStringList{"/", "/book", "/read"}));
        QCOMPARE(ReaderRoute::from(Navigator::global().arguments()),
                 (ReaderRoute{.bookId = "buku-6"}));
        QTRY_COMPARE(app->service().count("GET", QStringLiteral("/auth/profile")), 1);
        // The page's second check and the account's reloads go out side by side.
        QTRY_COMPARE(bookRequests().count(QStringLiteral("GET /koleksi/check/buku-6")), 2);
        QTRY_VERIFY(bookRequests().contains("GET /koleksi/" + kLibrary));
        const QStringList sent = bookRequests();
        QCOMPARE(sent.mid(0, 4),
                 (QStringList{"GET /buku-perpustakaan/bp-6", "GET /koleksi/check/buku-6",
                              "GET /skema-sewa", "POST /pinjam"}));
        QVERIFY(sent.contains("GET /koleksi/" + kLibrary));
        QVERIFY(sent.count(QStringLiteral("GET /koleksi/check/buku-6")) == 2);
        QCOMPARE(app->service().requests("POST", QStringLiteral("/pinjam")).first().body,
                 QByteArray(R"({"bukuPerpustakaanId":"bp-6"})"));
        QTRY_COMPARE(Notifier::instance()->message(),
                     QStringLiteral("Buku berhasil ditambahkan ke Koleksi!"));
        // The notice, once in place, leaves the reader's bar and its close button free. It is
        // found once it starts to show: its message is set a frame or more before that.
        QTRY_VERIFY(app->item(QStringLiteral("notice")));
        QQuickItem* notice = app->item(QStringLiteral("notice"));
        QTRY_COMPARE(notice->property("reveal").toReal(), 1.0);
        QTRY_VERIFY(app->item(QStringLiteral("readAppBar")));
        const auto sceneRect = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QVERIFY(!sceneRect(notice).intersects(sceneRect(app->item(QStringLiteral("readAppBar")))));
        QCOMPARE(token(), QStringLiteral("25.00")); // borrowing is free
        // The member's new copy is mirrored once (the reader keeps a row of its own for the
        // book it opened, keyed by the book's id).
        CollectionController& collection = Registry::global().find<CollectionController>();
        QTRY_VERIFY(localIds(collection).contains(QStringLiteral("ba-buku-6")));
        QCOMPARE(localIds(collection).count(QStringLiteral("ba-buku-6")), 1);
        QVERIFY(localIds(collection).contains(QStringLiteral("ba-buku-1")));
        QVERIFY(localIds(collection).contains(QStringLiteral("ba-buku-4")));
        QVERIFY(QFileInfo(collection.coverPath(QStringLiteral("ba-buku-6"))).size() > 0);
        QVERIFY(collection.coverPath(QStringLiteral("ba-buku-6")).startsWith(home.path()));

        // Back from the reader, the page offers reading.
        Navigator::global().back();
        QTRY_VERIFY(app->shows(QStringLiteral("Baca Buku")));

        // Rent a book whose free copies are all out.
        openBook(QStringLiteral("buku-2"), QStringLiteral("Bumi dan Bintang"));
        QVERIFY(app->click(QStringLiteral("bookMainButton")));
        QTRY_VERIFY(app->item(QStringLiteral("optionSewa-skema-7-buku-2")));
        QVERIFY(showsPart(QStringLiteral("Mau langsung baca? Pilih sewa di bawah.")));
        QVERIFY(app->click(QStringLiteral("optionPinjam"))); // cannot be chosen
        QCOMPARE(app->item(QStringLiteral("optionsKirim"))->property("buttonState").toInt(),
                 int(ButtonState::Disable));
        QVERIFY(app->click(QStringLiteral("optionSewa-skema-7-buku-2")));
        QTRY_COMPARE(app->item(QStringLiteral("optionsKirim"))->property("buttonState").toInt(),
                     int(ButtonState::Enable));
        QVERIFY(app->click(QStringLiteral("optionsKirim")));
        QTRY_COMPARE(app->stack(), (QStringList{"/", "/book", "/read"}));
        QCOMPARE(ReaderRoute::from(Navigator::global().arguments()),
                 (ReaderRoute{.bookId = "buku-2"}));
        QCOMPARE(app->service().requests("POST", QStringLiteral("/sewa")).first().body,
                 QByteArray(R"({"bukuId":"buku-2","skemaSewaId":"skema-7-buku-2"})"));
        QTRY_COMPARE(token(), QStringLiteral("6.00")); // 25 less the scheme's 19 tokens
    }

    void refusedBorrowKeepsTheSheet() {
        app->service().route("POST", QStringLiteral("/pinjam"), [](FakeRequest&) {
            return FakeResponse::error(400, "Kuota pinjam Anda sudah habis");
        });
        // A cover that fails to load shows the placeholder.
        app->service().route(
            "GET", QStringLiteral("/buku-perpustakaan/bp-5"), [this](FakeRequest&) {
                auto& catalogue = app->service().state<fake_catalogue::CatalogueState>();
                wire::Json detail =
                    fake_catalogue::itemDetailJson(catalogue, *catalogue.bookById("buku-5"));
                detail["buku"]["assetSampulId"] = "hilang-5";
                return FakeResponse::result(detail);
            });
        openBook(QStringLiteral("buku-5"), QStringLiteral("The Quiet Ocean"));
        QTRY_VERIFY(app->shows(QStringLiteral("Sampul Kosong")));
        QVERIFY(app->click(QStringLiteral("bookMainButton")));
        QTRY_VERIFY(app->item(QStringLiteral("optionPinjam")));
        QVERIFY(app->click(QStringLiteral("optionPinjam")));
        QVERIFY(app->click(QStringLiteral("optionsKirim")));
        QTRY_COMPARE(Notifier::instance()->message(),
                     QStringLiteral("Kuota pinjam Anda sudah habis"));
        QCOMPARE(Notifier::instance()->title(), QString());
        QTRY_COMPARE(app->item(QStringLiteral("optionsKirim"))->property("buttonState").toInt(),
                     int(ButtonState::Enable));
        QVERIFY(app->item(QStringLiteral("optionsKirim")));
        QCOMPARE(Registry::global().find<BookController>().opsiTerpilih(),
                 std::optional(BookController::pinjam));
        QCOMPARE(app->stack(), (QStringList{"/", "/book"}));

        // "Tutup" closes the sheet; opened again it still holds the choice.
        QVERIFY(app->click(QStringLiteral("optionsTutup")));
        QTRY_VERIFY(!app->item(QStringLiteral("optionsKirim")));
        QVERIFY(app->click(QStringLiteral("bookMainButton")));
        QTRY_VERIFY(app->item(QStringLiteral("optionsKirim")));
        QCOMPARE(app->item(QStringLiteral("optionsKirim"))->property("buttonState").toInt(),
                 int(ButtonState::Enable));
    }

    void layoutFollowsTheWindow() {
        openBook(QStringLiteral("buku-1"), QStringLiteral("Laut Bercerita"),
                 QStringLiteral("Baca Buku")); // he holds it already
        const QQuickItem* wide = app->item(QStringLiteral("bookTitle"));
        QVERIFY(wide);
        app->window().resize(420, 900);
        QTRY_VERIFY(app->item(QStringLiteral("bookTitle")) &&
                    app->item(QStringLiteral("bookTitle")) != wide);
        QVERIFY(app->shows(QStringLiteral("Laut Bercerita")));
        QVERIFY(app->shows(QStringLiteral("Penerbit")));
        QVERIFY(app->shows(QStringLiteral("Penerbit Samudra")));
    }

    void cleanupTestCase() { app.reset(); }
};

QTEST_MAIN(TstJourneyBook)
#include "tst_journey_book.moc"
