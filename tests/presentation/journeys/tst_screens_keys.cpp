// Every page of the route table, opened by its name in the running app against the fake service,
// signed in, and walked by the keys alone: Tab reaches each control in turn and Space presses
// it. Every modal popup (sheet, dialog, picker) that a press opens, from the page or from an
// entry of a menu the page opens, holds the keyboard focus: it is inside once the popup is open,
// Tab and Shift+Tab keep it inside, and Escape closes the popup and gives the focus back to the
// control that opened it (for a menu's entry, the command that opened the menu).

#include "screens_walk.h"

#include "journey_library.h"

#include "routes/fake_account_data.h"
#include "routes/navigator.h"
#include "routes/popups.h"

#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTest>

#include <utility>

using namespace velmora;

namespace {

// The QML type an object is made from, without the engine's suffix.
QString typeName(const QObject* object) {
    const QString name = QString::fromLatin1(object->metaObject()->className());
    const qsizetype cut = name.indexOf(QLatin1String("_QML"));
    return cut > 0 ? name.left(cut) : name;
}

QString describe(const QQuickItem* item) {
    if (!item)
        return QStringLiteral("nothing");
    QString name = typeName(item);
    if (!item->objectName().isEmpty())
        name += QStringLiteral(" \"") + item->objectName() + QLatin1Char('"');
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            return name + QStringLiteral(" in \"") + up->objectName() + QLatin1Char('"');
    }
    return name;
}

// Where an item stands in the window's tree, as the same screen opened again builds it: its
// type, name and place among its siblings, up to the window's root.
QString pathOf(const QQuickItem* item) {
    QStringList steps;
    for (; item && item->parentItem(); item = item->parentItem()) {
        const QList<QQuickItem*> siblings = item->parentItem()->childItems();
        steps.prepend(typeName(item) + u'.' + item->objectName() + u'#' +
                      QString::number(siblings.indexOf(const_cast<QQuickItem*>(item))));
    }
    return steps.join(u'/');
}

bool clicks(const QQuickItem* item) {
    return item && item->isEnabled() && item->metaObject()->indexOfSignal("clicked()") >= 0;
}

// The open popup on top (a sheet, a dialog, a menu, a drop-down list), as the popup object.
QObject* topPopup(QQuickWindow& window) {
    QQuickItem* top = popups::topPopupItem(&window);
    return top ? popups::popupShownBy(top) : nullptr;
}

bool inside(QQuickWindow& window, QObject* popup) {
    QQuickItem* content = popup ? popups::contentItem(popup) : nullptr;
    QQuickItem* shown = content ? content->parentItem() : nullptr;
    QQuickItem* focused = window.activeFocusItem();
    return shown && focused && (focused == shown || shown->isAncestorOf(focused));
}

// One walk over one route.
class KeyWalk {
public:
    // `argument` opens the route with another argument than the walk's own.
    KeyWalk(journey::RouteWalk& routes, QString route, QSet<QString>& met, QVariant argument = {})
        : m_routes(routes), m_route(std::move(route)), m_argument(std::move(argument)), m_met(met) {
    }

    QStringList run() {
        // Each pass opens the route afresh and tabs on to the first control not pressed yet; a
        // pass ends where a press changed the screen.
        for (int pass = 0; pass < 200; ++pass) {
            reopen();
            m_shown = m_routes.app().route();
            if (!tabOn())
                break;
        }
        return m_found;
    }

private:
    void reopen() {
        if (!m_argument.isValid()) {
            m_routes.reopen(m_route);
            return;
        }
        Navigator::global().offAllNamed(m_route, m_argument);
        m_routes.settle();
    }

    JourneyApp& app() { return m_routes.app(); }
    QQuickWindow& window() { return m_routes.app().window(); }

    // Tabs through the page, pressing each control not pressed yet. False once the Tab chain
    // came round to where it started (the route is done), true when a press changed the screen.
    bool tabOn() {
        QString first;
        for (int stop = 0; stop < 150; ++stop) {
            app().pressKey(Qt::Key_Tab);
            QPointer<QQuickItem> item = window().activeFocusItem();
            const QString path = pathOf(item);
            if (path == first)
                return false;
            if (first.isEmpty())
                first = path;
            if (!clicks(item) || m_pressed.contains(path))
                continue;
            m_pressed.insert(path);
            const QString what = describe(item);
            app().pressKey(Qt::Key_Space);
            m_routes.settle();
            QObject* popup = topPopup(window());
            if (popup && popups::isModal(popup)) {
                checkModal(popup, item, what);
            } else if (popup && popup->inherits("QQuickMenu")) {
                walkMenu(popup, path, what);
                return true;
            }
            if (!unchanged(item))
                return true;
        }
        return false;
    }

    // Whether the walk can go on from `item`: the same screen, no popup open, the focus there.
    bool unchanged(const QPointer<QQuickItem>& item) {
        if (QObject* popup = topPopup(window())) {
            popups::close(popup);
            return false;
        }
        signInAgainIfOut();
        return item && app().route() == m_shown && window().activeFocusItem() == item;
    }

    // The popup opened with the focus inside; Tab and Shift+Tab keep it there; Escape closes it
    // and the focus is back on `opener`.
    void checkModal(QObject* shown, const QPointer<QQuickItem>& opener, const QString& what) {
        // A popup made by a Loader may go with its closing.
        const QPointer<QObject> popup = shown;
        const QString where =
            m_route + u' ' + typeName(popup) + QStringLiteral(" opened by ") + what + u':';
        const auto closed = [&popup] { return !popup || !popups::isVisible(popup); };
        m_met.insert(typeName(popup));
        qInfo().noquote() << where.chopped(1);
        if (!QTest::qWaitFor([&] { return inside(window(), popup); }, 2000)) {
            m_found.append(where + QStringLiteral(" the focus is not inside"));
        } else {
            for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
                for (int press = 0; press < 6; ++press) {
                    app().pressKey(Qt::Key_Tab, modifiers);
                    if (!inside(window(), popup)) {
                        m_found.append(where + QStringLiteral(" Tab left it for ") +
                                       describe(window().activeFocusItem()));
                        break;
                    }
                }
            }
        }
        app().pressKey(Qt::Key_Escape);
        if (!QTest::qWaitFor(closed, 2000)) {
            m_found.append(where + QStringLiteral(" Escape left it open"));
            if (popup)
                popups::close(popup);
            return;
        }
        if (!QTest::qWaitFor([&] { return opener && window().activeFocusItem() == opener; }, 2000))
            m_found.append(where + QStringLiteral(" closed, the focus went to ") +
                           describe(window().activeFocusItem()));
    }

    // Each entry of the menu the control at `path` opened, chosen by Down and Return; a modal
    // popup an entry opens gives the focus back to that control.
    void walkMenu(QObject* menu, const QString& path, const QString& what) {
        const int entries = menu->property("count").toInt();
        for (int entry = 0; entry < entries; ++entry) {
            if (entry > 0 && !reopenMenu(path))
                return;
            QObject* open = topPopup(window());
            if (!open || !open->inherits("QQuickMenu"))
                return;
            for (int down = 0; down <= entry; ++down)
                app().pressKey(Qt::Key_Down);
            const QString chosen = describe(window().activeFocusItem());
            QPointer<QQuickItem> opener = findByPath(path);
            app().pressKey(Qt::Key_Return);
            m_routes.settle();
            if (QObject* popup = topPopup(window()); popup && popups::isModal(popup))
                checkModal(popup, opener, what + QStringLiteral(", then ") + chosen);
            if (QObject* left = topPopup(window()))
                popups::close(left);
        }
    }

    // The route opened again with the menu of the control at `path` open.
    bool reopenMenu(const QString& path) {
        reopen();
        for (int stop = 0; stop < 150; ++stop) {
            app().pressKey(Qt::Key_Tab);
            if (pathOf(window().activeFocusItem()) == path) {
                app().pressKey(Qt::Key_Space);
                return QTest::qWaitFor([&] {
                    QObject* popup = topPopup(window());
                    return popup && popup->inherits("QQuickMenu") &&
                           popup->property("opened").toBool();
                });
            }
        }
        return false;
    }

    QQuickItem* findByPath(const QString& path) {
        QQuickItem* focused = window().activeFocusItem();
        for (QQuickItem* item = focused; item; item = item->parentItem()) {
            // A menu's entries stand in the overlay; the control that opened it is the menu's
            // parent item.
            if (QObject* popup = popups::popupShownBy(item)) {
                auto* parent = popup->property("parent").value<QQuickItem*>();
                return pathOf(parent) == path ? parent : nullptr;
            }
        }
        return nullptr;
    }

    // A press that signed the member out ends the session the walk needs: he signs in again.
    void signInAgainIfOut() {
        if (app().pref(QStringLiteral("isLogin")).toBool())
            return;
        app().service().state<fake_account::FakeAccountState>().deletedMembers.clear();
        Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
        if (!app().enterLibraryCode() || !app().submitSignIn() ||
            !QTest::qWaitFor([this] { return app().route() == QStringLiteral("/"); }, 10000))
            m_found.append(QStringLiteral("cannot sign in again after a press signed out"));
    }

    journey::RouteWalk& m_routes;
    QString m_route;
    QVariant m_argument;
    QString m_shown;
    QSet<QString>& m_met;
    QSet<QString> m_pressed;
    QStringList m_found;
};

} // namespace

class TstScreensKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One app for the whole table: the registry and the navigator live once per process.
    void modalPopupsHoldAndGiveBackTheFocus() {
        journey::RouteWalk routes(QSize(1280, 800));
        QVERIFY(routes.started());
        QSet<QString> met;
        QStringList faults;
        routes.forEach([&](const QString& route) { faults += KeyWalk(routes, route, met).run(); });
        // A book not held yet: its main button offers the ways to read it.
        faults += KeyWalk(routes, QStringLiteral("/book"), met,
                          QVariant::fromValue(
                              journey::catalogueItem(routes.app(), QStringLiteral("buku-6"))))
                      .run();
        // The walk reached these by the keys (a popup missing here opens from no key).
        const QStringList expected{
            QStringLiteral("KatalogSortSheet"), QStringLiteral("KatalogFilterSheet"),
            QStringLiteral("BookReadOptions"),  QStringLiteral("ReadGoToPage"),
            QStringLiteral("ReadReviewDialog"), QStringLiteral("BookDetailsSheet"),
        };
        for (const QString& type : expected) {
            if (!met.contains(type))
                faults.append(type + QStringLiteral(": not reached by the keys"));
        }
        qInfo().noquote() << "modal popups reached:" << met.values().join(QStringLiteral(", "));
        for (const QString& fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TstScreensKeys)
#include "tst_screens_keys.moc"
