// What a member hears through a screen reader as the app changes under him. Each screen he
// arrives on after signing in or out and each sheet that opens puts the focus on its first
// meaningful node, which the reader speaks; a page turn, a zoom, a search's outcome, a corrected
// page number, a chosen date range and the count of a search's results are each spoken once, as
// a notification that becomes showing already named. The app runs signed in against the fake
// service; each change is made as a member makes it.

#include "journey_account.h"
#include "journey_library.h"
#include "quiet_period.h"
#include "screens_walk.h"

#include "api/buku-perpustakaan/data/buku_perpustakaan_get_all.h"
#include "fake_sample_data.h"
#include "presentation/buy_token/controller/buy_token_controller.h"
#include "presentation/search/controller/search_page_controller.h"
#include "routes/navigator.h"
#include "routes/popups.h"
#include "routes/registry.h"
#include "shared/widget/first_node.h"

#include <QAccessible>
#include <QDate>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <QCoro/QCoroSignal>

#include <chrono>
#include <memory>
#include <utility>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

// The node that holds the focus, when it is inside `scope` and says something as it takes it
// (shown, named, of a role that speaks); empty then, else what is wrong.
QString focusFault(QQuickWindow& window, QQuickItem* scope) {
    QQuickItem* focused = window.activeFocusItem();
    if (!focused || !scope || (focused != scope && !scope->isAncestorOf(focused)))
        return QStringLiteral("the focus is not in it");
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focused);
    if (!node)
        return QStringLiteral("the focus is on ") +
               QString::fromLatin1(focused->metaObject()->className()) +
               QStringLiteral(", no node");
    if (!FirstNode::isMeaningful(focused))
        return QStringLiteral("the focused node says nothing (role %1, name \"%2\")")
            .arg(node->role())
            .arg(node->text(QAccessible::Name));
    return {};
}

QString focusedName(QQuickWindow& window) {
    QQuickItem* focused = window.activeFocusItem();
    QAccessibleInterface* node = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    return node ? node->text(QAccessible::Name) : QString();
}

// A property of the item's Accessible attached object (its role, its name), as the QML sets it.
QVariant accessibleProperty(const QQuickItem* item, const char* name) {
    const QList<QObject*>& children = item->children();
    for (QObject* child : children) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property(name);
    }
    return {};
}

// What a reader hears of the notification nodes on screen: each one's name as it becomes showing
// (Orca speaks a notification then, and a name that merely changes never). Listens to the nodes
// themselves, so it hears them whether or not the platform passes the events on.
class NotificationsHeard {
public:
    explicit NotificationsHeard(QQuickWindow& window) {
        QList<QQuickItem*> items;
        collect(window.contentItem(), items);
        for (QQuickItem* item : std::as_const(items)) {
            if (accessibleProperty(item, "role").toInt() != QAccessible::Notification)
                continue;
            m_connections.append(
                QObject::connect(item, &QQuickItem::visibleChanged, item, [this, item] {
                    if (!item->isVisible())
                        return;
                    m_names.append(accessibleProperty(item, "name").toString());
                }));
        }
    }
    ~NotificationsHeard() {
        for (const QMetaObject::Connection& connection : std::as_const(m_connections))
            QObject::disconnect(connection);
    }
    NotificationsHeard(const NotificationsHeard&) = delete;
    NotificationsHeard& operator=(const NotificationsHeard&) = delete;

    const QStringList& names() const { return m_names; }

private:
    // The item and every item under it in the scene.
    static void collect(QQuickItem* item, QList<QQuickItem*>& items) {
        items.append(item);
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            collect(child, items);
    }

    QList<QMetaObject::Connection> m_connections;
    QStringList m_names;
};

} // namespace

class TstScreensSpoken : public QObject {
    Q_OBJECT
    std::unique_ptr<journey::RouteWalk> routes;

    JourneyApp& app() { return routes->app(); }

    bool pageDrawn() {
        QQuickItem* view = app().item(QStringLiteral("pdfPageView"));
        return view && view->property("currentPageDrawn").toBool();
    }

    // The reader of the sample book on its first page, its bars shown.
    bool openReader() {
        routes->reopen(QStringLiteral("/read"));
        if (!QTest::qWaitFor([this] { return pageDrawn(); }, 20000))
            return false;
        app().pressKey(Qt::Key_Home);
        return QTest::qWaitFor([this] { return app().shows(QStringLiteral("1 / 4")); });
    }

    // A screen reader's press on the named control.
    bool press(const QString& objectName) {
        QQuickItem* item = app().item(objectName);
        QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!iface || !iface->actionInterface())
            return false;
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

    bool searchInBook(const QString& word) {
        if (!app().item(QStringLiteral("searchToolbar")) &&
            (!app().click(QStringLiteral("readSearch")) ||
             !QTest::qWaitFor([this] { return app().item(QStringLiteral("searchToolbar")); })))
            return false;
        return app().type(QStringLiteral("searchToolbar"), word) &&
               app().pressEnter(QStringLiteral("searchToolbar"));
    }

    // The page dialog open, its field holding the focus and what it kept selected.
    bool openGoToPage() {
        if (!app().click(QStringLiteral("readGoToPage")) ||
            !QTest::qWaitFor([this] { return app().focusedName() == QLatin1String("pageInput"); }))
            return false;
        app().pressKey(Qt::Key_A, Qt::ControlModifier);
        return true;
    }

    // What comes before the change: its screen, and what it follows on.
    bool prepare(const QString& change) {
        if (change == QLatin1String("date range")) {
            routes->reopen(QStringLiteral("/transaksi-digital"));
            const QDate today = QDate::currentDate();
            const QString first = QStringLiteral("day-") +
                                  QDate(today.year(), today.month(), 1).toString(Qt::ISODate);
            const QString last = QStringLiteral("day-") + today.toString(Qt::ISODate);
            return app().click(QStringLiteral("rangePill")) &&
                   QTest::qWaitFor([&] { return app().item(first); }) && app().click(first) &&
                   app().click(last);
        }
        if (change == QLatin1String("search count")) {
            routes->reopen(QStringLiteral("/search"));
            return QTest::qWaitFor([this] { return app().item(QStringLiteral("searchBox")); });
        }
        if (!openReader())
            return false;
        if (change == QLatin1String("zone"))
            return press(QStringLiteral("tapMiddle")) &&
                   QTest::qWaitFor([this] { return !app().item(QStringLiteral("readStar")); });
        // The search strip is open before the word is looked for.
        if (change == QLatin1String("word found") || change == QLatin1String("word missing"))
            return app().click(QStringLiteral("readSearch")) &&
                   QTest::qWaitFor([this] { return app().item(QStringLiteral("searchToolbar")); });
        if (change == QLatin1String("next hit"))
            return searchInBook(QStringLiteral("bercerita")) &&
                   QTest::qWaitFor([this] { return app().shows(QStringLiteral("1 / 4")); });
        if (change == QLatin1String("word missing again"))
            return searchInBook(QStringLiteral("zzz")) && QTest::qWaitFor([this] {
                       return app().shows(QStringLiteral("Kata tidak ditemukan"));
                   });
        if (change == QLatin1String("typed page") || change == QLatin1String("page past the end"))
            return openGoToPage();
        return true;
    }

    // The change itself, as a member makes it.
    bool perform(const QString& change) {
        if (change == QLatin1String("next page key")) {
            app().pressKey(Qt::Key_Right);
        } else if (change == QLatin1String("last page key")) {
            app().pressKey(Qt::Key_End);
        } else if (change == QLatin1String("zone")) {
            return press(QStringLiteral("tapRight"));
        } else if (change == QLatin1String("typed page")) {
            app().typeHere(QStringLiteral("3"));
            app().pressKey(Qt::Key_Return);
        } else if (change == QLatin1String("page past the end")) {
            app().typeHere(QStringLiteral("7"));
        } else if (change == QLatin1String("zoom key")) {
            app().pressKey(Qt::Key_Plus, Qt::ControlModifier);
        } else if (change == QLatin1String("pinch")) {
            // A pinch sets the zoom on every frame it lasts.
            QQuickItem* view = app().item(QStringLiteral("pdfPageView"));
            if (!view)
                return false;
            for (int step = 1; step <= 10; ++step) {
                view->setProperty("zoom", 1 + 0.05 * step);
                if (!app().waitForFrame())
                    return false;
            }
        } else if (change == QLatin1String("word found")) {
            return searchInBook(QStringLiteral("bercerita"));
        } else if (change == QLatin1String("next hit")) {
            return app().click(QStringLiteral("searchNext"));
        } else if (change == QLatin1String("word missing")) {
            return searchInBook(QStringLiteral("zzz"));
        } else if (change == QLatin1String("word missing again")) {
            return app().pressEnter(QStringLiteral("searchToolbar"));
        } else if (change == QLatin1String("date range")) {
            return app().click(QStringLiteral("rangeSave"));
        } else if (change == QLatin1String("search count")) {
            return app().type(QStringLiteral("searchBox"), QStringLiteral("Laut"));
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase() {
        // An order stays unpaid while its page is looked at.
        BuyTokenController::setPollInterval(1h);
        routes = std::make_unique<journey::RouteWalk>(QSize(1280, 800));
        QVERIFY(routes->started());
    }
    void cleanupTestCase() { routes.reset(); }

    // Each sheet, opened as a member opens it, moves the focus onto a node of it that the
    // reader speaks.
    void sheetTakesFocus_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("opener");
        QTest::newRow("borrow or rent") << "/book"
                                        << "bookMainButton";
        QTest::newRow("payment method") << "/buy-token"
                                        << "paket0";
        QTest::newRow("starred pages") << "/read"
                                       << "starredPages";
        QTest::newRow("book info") << "/read"
                                   << "readInfo";
        QTest::newRow("voucher info") << "/token"
                                      << "voucherInfoLink";
        QTest::newRow("date range") << "/transaksi-digital"
                                    << "rangePill";
        QTest::newRow("photo") << "/profile"
                               << "ubahFoto";
        QTest::newRow("sign-out") << "/profile"
                                  << "keluar";
    }
    void sheetTakesFocus() {
        QFETCH(QString, route);
        QFETCH(QString, opener);
        if (route == QLatin1String("/read")) {
            QVERIFY(openReader());
        } else if (route == QLatin1String("/book")) {
            // A book the member does not hold: its main button offers borrowing and renting.
            Navigator::global().offAllNamed(route, QVariant::fromValue(journey::catalogueItem(
                                                       app(), QStringLiteral("buku-2"))));
            routes->settle();
        } else {
            routes->reopen(route);
        }
        QTRY_VERIFY(app().item(opener));
        QVERIFY(app().click(opener));
        QQuickItem* top = nullptr;
        QTRY_VERIFY((top = popups::topPopupItem(&app().window())) &&
                    top->parent()->property("opened").toBool());
        QString fault;
        QVERIFY2(QTest::qWaitFor(
                     [&] { return (fault = focusFault(app().window(), top)).isEmpty(); }, 3000),
                 qPrintable(fault));
    }

    // Each change is spoken once with its text, however many frames it takes.
    void changeSpokenOnce_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("heard");
        QTest::newRow("next page key") << "next page key"
                                       << "Halaman 2 dari 4";
        QTest::newRow("last page key") << "last page key"
                                       << "Halaman 4 dari 4";
        QTest::newRow("zone") << "zone"
                              << "Halaman 2 dari 4";
        QTest::newRow("typed page") << "typed page"
                                    << "Halaman 3 dari 4";
        QTest::newRow("page past the end") << "page past the end"
                                           << "Halaman terakhir 4";
        QTest::newRow("zoom key") << "zoom key"
                                  << "Perbesaran 125%";
        QTest::newRow("pinch") << "pinch"
                               << "Perbesaran 150%";
        QTest::newRow("word found") << "word found"
                                    << "Hasil 1 dari 4";
        QTest::newRow("next hit") << "next hit"
                                  << "Hasil 2 dari 4";
        QTest::newRow("word missing") << "word missing"
                                      << "Kata tidak ditemukan";
        QTest::newRow("word missing again") << "word missing again"
                                            << "Kata tidak ditemukan";
        QTest::newRow("date range") << "date range"
                                    << "";
        QTest::newRow("search count") << "search count"
                                      << "";
    }
    void changeSpokenOnce() {
        QFETCH(QString, change);
        QFETCH(QString, heard);
        QVERIFY2(prepare(change), qPrintable(change + QStringLiteral(": could not get ready")));
        // What the screen said on its way there is not the change's.
        quietPeriod(400);
        const NotificationsHeard heardNow(app().window());
        QVERIFY2(perform(change), qPrintable(change + QStringLiteral(": could not be made")));
        if (change == QLatin1String("date range")) {
            QTRY_VERIFY(app().item(QStringLiteral("rangeClear")));
            heard = QStringLiteral("Tanggal dipilih: ") +
                    app().item(QStringLiteral("rangeLabel"))->property("text").toString();
        } else if (change == QLatin1String("search count")) {
            // Each answer's count, once: "<n> buku ditemukan".
            static const QRegularExpression count(QStringLiteral("^[1-9][0-9]* buku ditemukan$"));
            QTRY_VERIFY(!heardNow.names().filter(count).isEmpty());
            routes->settle();
            quietPeriod(500);
            QCOMPARE(heardNow.names().filter(count).size(), 1);
            return;
        }
        QTRY_VERIFY2(heardNow.names().contains(heard),
                     qPrintable(heard + QStringLiteral(" not in: ") +
                                heardNow.names().join(QStringLiteral(" | "))));
        // Spoken once: not again as the change settles, nor on every frame of it.
        quietPeriod(500);
        QCOMPARE(heardNow.names().count(heard), 1);
    }

    // A search's count is spoken once, and it is the count of the list the member then sees for
    // what the box holds: also after an earlier search, and when the answer to an earlier query
    // comes back after a newer one was typed (held until the newer one waits its turn).
    void searchCountIsWhatShows_data() {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<bool>("earlierAnswerLate");
        QTest::newRow("one search") << "" << false;
        QTest::newRow("after an earlier search") << "Laut" << false;
        QTest::newRow("earlier answer comes back late") << "Laut" << true;
    }
    void searchCountIsWhatShows() {
        QFETCH(QString, earlier);
        QFETCH(bool, earlierAnswerLate);
        routes->reopen(QStringLiteral("/search"));
        QTRY_VERIFY(app().item(QStringLiteral("searchBox")));
        CataloguePager& pager = *Registry::global().find<SearchPageController>().pager();
        // Every answer passes here; one marked held waits, answered, until `release` fires.
        QTimer release;
        release.setSingleShot(true);
        bool holdNext = false;
        int held = 0;
        pager.setFetch([&](QString id, wire::Json query, std::optional<CancelToken> cancel)
                           -> QCoro::Task<APIResponse<ModelAllBukuPerpustakaan>> {
            const bool hold = std::exchange(holdNext, false);
            QTimer* gate = &release;
            int* heldCount = &held;
            auto answer =
                co_await getAllBukuPerpustakaan(std::move(id), std::move(query), std::move(cancel));
            if (hold) {
                ++*heldCount;
                co_await qCoro(gate, &QTimer::timeout);
            }
            co_return answer;
        });
        const auto restore = qScopeGuard([&pager] {
            pager.setFetch([](QString id, wire::Json query, std::optional<CancelToken> cancel) {
                return getAllBukuPerpustakaan(std::move(id), std::move(query), std::move(cancel));
            });
        });
        if (!earlier.isEmpty()) {
            holdNext = earlierAnswerLate;
            QVERIFY(app().type(QStringLiteral("searchBox"), earlier));
            if (earlierAnswerLate) {
                QTRY_COMPARE(held, 1);
            } else {
                // The one book of the earlier query is shown.
                QTRY_COMPARE(pager.list().count(), 1);
                routes->settle();
            }
        }
        quietPeriod(300);
        const NotificationsHeard heard(app().window());
        // The held answer comes back as soon as the newer query has been typed.
        auto& controller = Registry::global().find<SearchPageController>();
        const QMetaObject::Connection typed =
            connect(&controller, &SearchPageController::queryChanged, &release, [&release] {
                if (!release.isActive())
                    release.start(0);
            });
        QVERIFY(app().type(QStringLiteral("searchBox"), QStringLiteral("a")));
        disconnect(typed);
        QTRY_COMPARE(controller.query(), QStringLiteral("a"));
        QTRY_VERIFY(!heard.names().isEmpty());
        routes->settle();
        quietPeriod(300);
        const int shown = pager.list().count();
        QVERIFY(shown > 1);
        QCOMPARE(heard.names().join(QStringLiteral(" | ")),
                 QStringLiteral("%1 buku ditemukan").arg(shown));
    }

    // Signed out, the code screen and then the sign-in screen put the focus on their field;
    // signed in, the home puts it on its greeting; a package paid by QRIS opens the payment page
    // on the total to pay. Each is spoken as it takes the focus.
    void screenTakesFocus_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("focused");
        QTest::newRow("signed out") << "sign out"
                                    << "/auth-library"
                                    << "";
        QTest::newRow("library code given") << "library code"
                                            << "/auth-user"
                                            << "";
        QTest::newRow("signed in")
            << "sign in"
            << "/" << QStringLiteral("Hai ") + QString::fromUtf8(fake_sample::kMemberName);
        QTest::newRow("payment page") << "pay"
                                      << "/topup-detail"
                                      << "Total Pembayaran Rp 5.000";
    }
    void screenTakesFocus() {
        QFETCH(QString, step);
        QFETCH(QString, route);
        QFETCH(QString, focused);
        if (step == QLatin1String("sign out")) {
            routes->reopen(QStringLiteral("/profile"));
            QVERIFY(app().click(QStringLiteral("keluar")));
            QTRY_VERIFY(app().item(QStringLiteral("keluarDariAplikasi")));
            QVERIFY(app().click(QStringLiteral("keluarDariAplikasi")));
        } else if (step == QLatin1String("library code")) {
            QVERIFY(app().enterLibraryCode());
        } else if (step == QLatin1String("pay")) {
            routes->reopen(QStringLiteral("/buy-token"));
            QTRY_VERIFY(app().item(QStringLiteral("paket0")));
            QVERIFY(app().click(QStringLiteral("paket0")));
            QTRY_VERIFY(app().item(QStringLiteral("methodQris")));
            QVERIFY(app().click(QStringLiteral("methodQris")));
        } else {
            QVERIFY(app().submitSignIn());
        }
        QTRY_COMPARE(app().route(), route);
        QString fault;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         fault = focusFault(app().window(), Navigator::global().currentPage());
                         const QString on = focusedName(app().window());
                         if (fault.isEmpty() && !focused.isEmpty() && on != focused)
                             fault =
                                 QStringLiteral("the focus is on \"") + on + QStringLiteral("\"");
                         return fault.isEmpty();
                     },
                     10000),
                 qPrintable(fault));
    }
};

QTEST_MAIN(TstScreensSpoken)
#include "tst_screens_spoken.moc"
