// The wishlist: the member wishes for a book from its card on the promotions screen, finds it on
// the wishlist screen, searches it, sorts the screen both ways and takes a book off after the
// confirmation ("Batal" first, then "Hapus").

#include "journey_library.h"

#include "fake_sample_data.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "shared/wishlist/wishlist_controller.h"
#include "utils/detached_task.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

const QString kLibrary = QString::fromLatin1(fake_sample::kLibraryId);

} // namespace

class TstJourneyWishlist : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<JourneyApp> app;

    // Titles of the cards on screen, in grid order.
    QStringList cardTitles() {
        QStringList out;
        for (int i = 0; QQuickItem* card = app->item(QStringLiteral("bookCard-%1").arg(i)); ++i)
            out << card->property("title").toString();
        return out;
    }
    QString cardOf(const QString& title) {
        const QStringList titles = cardTitles();
        const int at = titles.indexOf(title);
        return at < 0 ? QString() : QStringLiteral("bookCard-%1").arg(at);
    }
    bool buttonShowing(const QString& card) {
        QQuickItem* button = app->item(card + QStringLiteral("-wishlist"));
        return button && button->property("showing").toBool();
    }

private Q_SLOTS:
    void initTestCase() {
        app = journey::signedInToLibrary(home);
        QVERIFY(app->startOnHome());
        QTRY_VERIFY(idPerpustakaanAktif() == kLibrary);
    }

    void wishSearchSortRemove() {
        // A book on promotion, wished for from its card.
        QTRY_VERIFY(app->item(QStringLiteral("lihatSemua")));
        QVERIFY(app->click(QStringLiteral("lihatSemua")));
        QTRY_COMPARE(app->route(), QStringLiteral("/highlight"));
        QTRY_VERIFY(!cardOf(QStringLiteral("Bumi dan Bintang")).isEmpty());
        const QString card = cardOf(QStringLiteral("Bumi dan Bintang"));
        QTRY_VERIFY(buttonShowing(card));
        QVERIFY(!app->item(card + "-wishlist")->property("saved").toBool());
        app->service().clearLog();
        QVERIFY(app->click(card + "-wishlist"));
        QTRY_VERIFY(app->item(card + "-wishlist")->property("saved").toBool());
        QTRY_COMPARE(app->service().count("POST", QStringLiteral("/wishlist")), 1);
        QCOMPARE(app->service().requests("POST", QStringLiteral("/wishlist")).first().body,
                 QByteArray(R"({"bukuPerpustakaanId":"bp-2"})"));
        QTRY_COMPARE(app->service().count("GET", "/wishlist/" + kLibrary), 1);

        // The wishlist screen (nothing in the app opens it) shows it beside the one he had.
        auto opening = Navigator::global().toNamed(QStringLiteral("/wishlist"));
        Q_UNUSED(opening)
        QTRY_COMPARE(app->route(), QStringLiteral("/wishlist"));
        QVERIFY(app->shows(QStringLiteral("Wishlist")));
        QTRY_COMPARE(cardTitles(), (QStringList{"Laut Bercerita", "Bumi dan Bintang"}));

        // The search waits for the member to stop typing, then filters by title.
        QVERIFY(app->type(QStringLiteral("wishlistSearch"), QStringLiteral("BUMI")));
        QTRY_COMPARE(cardTitles(), QStringList{"Bumi dan Bintang"});
        QVERIFY(app->type(QStringLiteral("wishlistSearch"), QStringLiteral("kamus")));
        QTRY_VERIFY(app->shows(QStringLiteral("Buku yang Anda cari tidak ada")));
        QVERIFY(app->type(QStringLiteral("wishlistSearch"), QString()));
        QTRY_COMPARE(cardTitles(), (QStringList{"Laut Bercerita", "Bumi dan Bintang"}));

        // The bar's button sorts A to Z, then Z to A.
        QVERIFY(app->click(QStringLiteral("wishlistSort")));
        QTRY_COMPARE(cardTitles(), (QStringList{"Bumi dan Bintang", "Laut Bercerita"}));
        QVERIFY(app->click(QStringLiteral("wishlistSort")));
        QTRY_COMPARE(cardTitles(), (QStringList{"Laut Bercerita", "Bumi dan Bintang"}));

        // Taking a book off asks first; "Batal" keeps it.
        QTRY_VERIFY(buttonShowing(QStringLiteral("bookCard-0")));
        QVERIFY(app->click(QStringLiteral("bookCard-0-wishlist")));
        QTRY_VERIFY(app->item(QStringLiteral("hapusWishlist")));
        QVERIFY(app->shows(
            QStringLiteral("Apakah Anda yakin untuk menghapus <b>\"Laut Bercerita\"</b> dari "
                           "Wishlist?")));
        QVERIFY(app->click(QStringLiteral("batalHapusWishlist")));
        QTRY_VERIFY(!app->item(QStringLiteral("hapusWishlist")));
        QCOMPARE(app->service().count("DELETE", QStringLiteral("/wishlist")), 0);
        QCOMPARE(cardTitles(), (QStringList{"Laut Bercerita", "Bumi dan Bintang"}));

        // "Hapus" takes it off at once and tells the service.
        QVERIFY(app->click(QStringLiteral("bookCard-0-wishlist")));
        QTRY_VERIFY(app->item(QStringLiteral("hapusWishlist")));
        QVERIFY(app->click(QStringLiteral("hapusWishlist")));
        QTRY_COMPARE(cardTitles(), QStringList{"Bumi dan Bintang"});
        QTRY_COMPARE(app->service().count("DELETE", QStringLiteral("/wishlist")), 1);
        QCOMPARE(app->service().requests("DELETE", QStringLiteral("/wishlist")).first().body,
                 QByteArray(R"({"bukuPerpustakaanId":"bp-1"})"));
        QTRY_COMPARE(Registry::global().find<WishlistController>().wishlist()->size(), 1);
        QCOMPARE(cardTitles(), QStringList{"Bumi dan Bintang"});
    }

    void cleanupTestCase() { app.reset(); }
};

QTEST_MAIN(TstJourneyWishlist)
#include "tst_journey_wishlist.moc"
