// Every page of the route table, opened by its name in the running app against the fake
// service, signed in: each control a member can reach (by Tab, or by its role) carries a role and
// a name that a screen reader can say, each one with a role a member presses does what a press
// does when a screen reader presses it (in the sheets, dialogs and menus it opens too), and no
// password field lets a screen reader read what was typed, anywhere in the tree. While a sheet,
// dialog, menu or list is open, it alone is in the tree and the page under it does not answer a
// press; a modal one holds the keyboard. Every route is left with a screen reader listening. New
// routes are covered as soon as they are in the table.

#include "accessible_nodes.h"
#include "journey_account.h"
#include "screen_reader.h"
#include "screens_walk.h"

#include "routes/fake_account_data.h"
#include "routes/navigator.h"
#include "routes/popups.h"

#include <QAccessible>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <utility>

using namespace velmora;

namespace {

bool interactiveRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

QString describe(QQuickItem* item) {
    QString name = QString::fromLatin1(item->metaObject()->className());
    name = name.left(name.indexOf(u'_') > 0 ? name.indexOf(u'_') : name.size());
    if (!item->objectName().isEmpty())
        name += QStringLiteral(" \"") + item->objectName() + QLatin1Char('"');
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->objectName().isEmpty()) {
            name += QStringLiteral(" in \"") + up->objectName() + QLatin1Char('"');
            break;
        }
    }
    return name;
}

// The role some controls must reach the tree with: the shell's tabs are page tabs, the theme
// switch a check box.
QAccessible::Role declaredRole(QQuickItem* item) {
    const QString name = item->objectName();
    if (name.startsWith(QLatin1String("railButton-")) ||
        name.startsWith(QLatin1String("tabButton-")))
        return QAccessible::PageTab;
    if (QByteArray(item->metaObject()->className()).startsWith("ThemeToggle"))
        return QAccessible::CheckBox;
    return QAccessible::NoRole;
}

// Visible items a member can reach that a screen reader could not name.
void walk(QQuickItem* item, QStringList& faults) {
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    // Qt's own file dialog (the photo picker's) is Qt's to name, not the app's.
    if (const QObject* popup = popups::popupShownBy(item);
        popup && popup->inherits("QQuickFileDialogImpl"))
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
    if (const QAccessible::Role declared = declaredRole(item);
        declared != QAccessible::NoRole && role != declared)
        faults.append(describe(item) +
                      QStringLiteral(": role %1 instead of %2").arg(role).arg(declared));
    const bool reachable = item->activeFocusOnTab() && item->isEnabled();
    if (reachable || interactiveRole(role)) {
        const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty())
            faults.append(describe(item) + QStringLiteral(": no accessible name"));
        else if (role == QAccessible::NoRole || role == QAccessible::Client)
            faults.append(describe(item) + QStringLiteral(" (") + name +
                          QStringLiteral("): reachable but without a role"));
    }
    for (QQuickItem* child : item->childItems())
        walk(child, faults);
}

// Roles a member presses (a text field is typed into, a slider moved).
bool pressedRole(QAccessible::Role role) {
    return interactiveRole(role) && role != QAccessible::EditableText &&
           role != QAccessible::Slider && role != QAccessible::SpinBox;
}

// Visible, enabled controls with a role a member presses.
void pressables(QQuickItem* item, QList<QPointer<QQuickItem>>& found) {
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    // A page reads as a page tab, but is no control.
    if (iface && pressedRole(iface->role()) && item->isEnabled() && !item->inherits("QQuickPage"))
        found.append(item);
    for (QQuickItem* child : item->childItems())
        pressables(child, found);
}

// Makes `receivers` callable on any object, as a pointer to QObject's own member.
struct SignalReceivers : QObject {
    using QObject::receivers;
};

// Whether a QML handler answers a screen reader's press on `item`.
bool answersPress(QQuickItem* item) {
    int (QObject::*receivers)(const char*) const = &SignalReceivers::receivers;
    const QList<QObject*>& children = item->children();
    return std::any_of(children.cbegin(), children.cend(), [&](QObject* child) {
        return child->inherits("QQuickAccessibleAttached") &&
               (child->*receivers)(SIGNAL(pressAction())) > 0;
    });
}

// Pressed by a screen reader, the control does what a press does: one click for a control that
// clicks, a handler for one that does not. Empty when it does.
QString pressFault(QQuickItem* item) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return QStringLiteral("offers no press action");
    if (item->metaObject()->indexOfSignal("clicked()") < 0) {
        if (!answersPress(item))
            return QStringLiteral("pressed, nothing answers");
        actions->doAction(QAccessibleActionInterface::pressAction());
        return {};
    }
    QSignalSpy clicks(item, SIGNAL(clicked()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    if (clicks.count() != 1)
        return QStringLiteral("pressed, clicked %1 times").arg(clicks.count());
    return {};
}

// The open popups (sheets, dialogs, menus, drop-down lists) of the window, as the items that
// show them.
QList<QQuickItem*> openPopups(QQuickWindow& window) {
    QList<QQuickItem*> open;
    for (QQuickItem* layer : window.contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem* child : layer->childItems()) {
            if (child->inherits("QQuickPopupItem") && child->isVisible())
                open.append(child);
        }
    }
    return open;
}

// The nodes of the window's tree whose name, description, value or text holds `secret`.
QStringList nodesReading(QQuickWindow& window, const QString& secret) {
    QStringList found;
    for (QAccessibleInterface* node :
         accessibleNodes(QAccessible::queryAccessibleInterface(&window))) {
        QStringList read{node->text(QAccessible::Name), node->text(QAccessible::Description),
                         node->text(QAccessible::Value)};
        if (QAccessibleTextInterface* text = node->textInterface())
            read.append(text->text(0, text->characterCount()));
        if (read.join(u'\n').contains(secret)) {
            auto* item = qobject_cast<QQuickItem*>(node->object());
            found.append((item ? describe(item) : QStringLiteral("node")) +
                         QStringLiteral(" (role %1): reads the password").arg(node->role()));
        }
    }
    return found;
}

// Password fields (an input whose echo hides the text) on screen.
void passwordInputs(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item || !item->isVisible())
        return;
    if (item->property("echoMode").toInt() == 2) // TextInput.Password
        found.append(item);
    for (QQuickItem* child : item->childItems())
        passwordInputs(child, found);
}

// Whether a screen reader knows `input` as a named password field; empty when it does.
QString passwordFault(QQuickItem* input) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(input);
    if (!iface)
        return QStringLiteral("password field unknown to screen readers");
    QStringList faults;
    if (!iface->state().passwordEdit)
        faults.append(QStringLiteral("not marked as a password field"));
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        faults.append(QStringLiteral("password field without a name"));
    return faults.join(QStringLiteral(", "));
}

// Types `secret` into every password field under `scope` as a member does, then searches the
// whole tree for it.
QStringList secretFaults(JourneyApp& app, QQuickItem* scope, const QString& secret) {
    QList<QQuickItem*> secrets;
    passwordInputs(scope, secrets);
    if (secrets.isEmpty())
        return {};
    QStringList found;
    for (QQuickItem* input : secrets) {
        input->forceActiveFocus();
        app.typeHere(secret);
        if (const QString fault = passwordFault(input); !fault.isEmpty())
            found.append(describe(input) + QStringLiteral(": ") + fault);
    }
    return found + nodesReading(app.window(), secret);
}

// The controls of a route, pressed one by one as a screen reader does; a press that opens a
// popup has the popup checked and its controls pressed in turn. The route is opened again (and
// the popup's opener pressed again) whenever a press left what is pressed next.
class PressWalk {
public:
    PressWalk(journey::RouteWalk& routes, QString route, QString secret)
        : m_routes(routes), m_route(std::move(route)), m_shown(m_routes.app().route()),
          m_secret(std::move(secret)) {}

    QStringList run() {
        pressAll(-1);
        return m_found;
    }

private:
    QQuickWindow& window() { return m_routes.app().window(); }

    // The controls pressed at this level: the page's with no popup open, else the popup's.
    QList<QPointer<QQuickItem>> controls(int opener) {
        QList<QPointer<QQuickItem>> found;
        if (opener < 0) {
            pressables(window().contentItem(), found);
        } else {
            for (QQuickItem* popup : openPopups(window()))
                pressables(popup, found);
        }
        return found;
    }

    // The route as opened, with the opener's popup alone open when there is one: a press that
    // opened another popup over it (a list, a second sheet) leaves the first out of reach.
    bool inPlace(int opener) {
        return m_routes.app().route() == m_shown && Navigator::global().currentPage() &&
               openPopups(window()).size() == (opener < 0 ? 0 : 1);
    }

    // Back to the route as opened, with the popup of `opener` open again when there is one.
    void restore(int opener) {
        m_routes.reopen(m_route);
        if (opener < 0)
            return;
        const QList<QPointer<QQuickItem>> page = controls(-1);
        if (opener < page.size() && page[opener]) {
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(page[opener]);
                iface && iface->actionInterface())
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
    }

    // A press that signed the member out (or deleted his account) ends the session the walk
    // needs: he signs in again from the sign-in forms, and his account is back.
    void signInAgainIfOut() {
        JourneyApp& app = m_routes.app();
        if (app.pref(QStringLiteral("isLogin")).toBool())
            return;
        app.service().state<fake_account::FakeAccountState>().deletedMembers.clear();
        Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
        if (!app.enterLibraryCode() || !app.submitSignIn() ||
            !QTest::qWaitFor([&app] { return app.route() == QStringLiteral("/"); }, 10000))
            m_found.append(QStringLiteral("cannot sign in again after a press signed out"));
    }

    // Popups that have just opened: named, their controls named, their password fields silent;
    // the one on top alone in the tree, the page under it deaf to a press, and a modal one
    // holding the keyboard: Tab stays in it and Return presses what Tab reached.
    void checkPopups() {
        const QList<QQuickItem*> open = openPopups(window());
        for (QQuickItem* popup : open) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(popup);
            if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                m_found.append(describe(popup) + QStringLiteral(": popup without a name"));
            walk(popup, m_found);
            m_found += secretFaults(m_routes.app(), popup, m_secret);
        }
        if (QQuickItem* top = popups::topPopupItem(&window())) {
            m_found += underPopupFaults(top);
            m_found += keyboardFaults(top);
            // Return may have pressed a popup's "Keluar".
            signInAgainIfOut();
        }
    }

    // What a screen reader reaches under the open popup `top`: nothing but it (and a notice),
    // and a page control it presses does not answer.
    QStringList underPopupFaults(QQuickItem* top) {
        QStringList found;
        const QString where = describe(top) + QStringLiteral(" open: ");
        for (QAccessibleInterface* node :
             accessibleNodes(QAccessible::queryAccessibleInterface(&window()))) {
            auto* item = qobject_cast<QQuickItem*>(node->object());
            if (item && item != top && !top->isAncestorOf(item) && !item->isAncestorOf(top) &&
                node->role() != QAccessible::Notification)
                found.append(where + describe(item) + QStringLiteral(" still in the tree"));
        }
        QList<QPointer<QQuickItem>> page;
        pressables(window().contentItem(), page);
        for (const QPointer<QQuickItem>& control : std::as_const(page)) {
            if (!control || top->isAncestorOf(control) ||
                control->metaObject()->indexOfSignal("clicked()") < 0)
                continue;
            QSignalSpy clicks(control.data(), SIGNAL(clicked()));
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
            if (iface && iface->actionInterface())
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            if (!clicks.isEmpty())
                found.append(where + describe(control) + QStringLiteral(" under it was pressed"));
            break; // one is enough: a press that went through may have changed the screen
        }
        return found;
    }

    // A modal popup holds the keyboard focus once open; Tab moves it to a control inside, and
    // Return on a button presses it.
    QStringList keyboardFaults(QQuickItem* top) {
        QObject* popup = top->parent();
        if (!popup || !popup->property("modal").toBool() || !top->isVisible())
            return {};
        const QString where = describe(top) + QStringLiteral(": ");
        const auto inside = [this, top] {
            QQuickItem* focused = window().activeFocusItem();
            return focused && (focused == top || top->isAncestorOf(focused));
        };
        if (!QTest::qWaitFor(inside, 2000))
            return {where + QStringLiteral("opened without taking the keyboard focus")};
        m_routes.app().pressKey(Qt::Key_Tab);
        QQuickItem* reached = window().activeFocusItem();
        if (!inside() || reached == top)
            return {where + QStringLiteral("Tab left it or reached nothing")};
        if (reached->metaObject()->indexOfSignal("clicked()") < 0)
            return {};
        QSignalSpy clicks(reached, SIGNAL(clicked()));
        m_routes.app().pressKey(Qt::Key_Return);
        if (clicks.count() != 1)
            return {where + describe(reached) +
                    QStringLiteral(": Return after Tab clicked %1 times").arg(clicks.count())};
        return {};
    }

    void pressAll(int opener) {
        QList<QPointer<QQuickItem>> list = controls(opener);
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (!list[i] || !inPlace(opener)) {
                restore(opener);
                if (!inPlace(opener))
                    return;
                list = controls(opener);
                if (i >= list.size() || !list[i])
                    break;
            }
            QQuickItem* control = list[i];
            if (!control->isVisible() || !control->isEnabled())
                continue;
            const QString what = describe(control);
            if (const QString fault = pressFault(control); !fault.isEmpty())
                m_found.append(what + QStringLiteral(": ") + fault);
            signInAgainIfOut();
            // The sheets, dialogs and menus of the page, one level deep.
            if (opener < 0 && m_routes.app().route() == m_shown &&
                !openPopups(window()).isEmpty()) {
                checkPopups();
                pressAll(int(i));
            }
        }
    }

    journey::RouteWalk& m_routes;
    QString m_route;
    QString m_shown;
    QString m_secret;
    QStringList m_found;
};

} // namespace

class TstScreensAccessible : public QObject {
    Q_OBJECT
    // Every route is opened and left with a screen reader listening: it takes up each event as
    // it comes, asking for the interfaces of items that come and go.
    std::unique_ptr<ScreenReader> m_reader;

private Q_SLOTS:
    void initTestCase() { m_reader = std::make_unique<ScreenReader>(); }
    void cleanupTestCase() { m_reader.reset(); }

    // One app for the whole table: the registry and the navigator live once per process.
    void everyRoute() {
        journey::RouteWalk routes(QSize(1280, 800));
        QVERIFY(routes.started());

        // Links that a press opens go nowhere.
        UrlRecorder browser(QStringLiteral("https"));
        const QString secret = QStringLiteral("Rahasia-123");
        QStringList faults;
        routes.forEach([&](const QString& route) {
            // A guard may send the member elsewhere; whatever is shown is checked.
            const QString shown = routes.app().route();
            const QString where =
                route + QStringLiteral(" (shown: ") + shown + QStringLiteral("): ");
            QStringList found;
            walk(routes.app().window().contentItem(), found);
            QList<QQuickItem*> typedInto;
            passwordInputs(routes.app().window().contentItem(), typedInto);
            found += secretFaults(routes.app(), routes.app().window().contentItem(), secret);
            // The presses start from the route as opened, without what was typed.
            if (!typedInto.isEmpty())
                routes.reopen(route);
            found += PressWalk(routes, route, secret).run();
            for (const QString& fault : found)
                faults.append(where + fault);
            // A dialog of Qt's own (the photo picker's file dialog) outlives its page, and would
            // stand over the next route: it is closed before that one.
            if (QQuickItem* overlay = popups::overlayOf(&routes.app().window())) {
                const QList<QQuickItem*> items = overlay->childItems();
                for (QQuickItem* item : items) {
                    if (QObject* popup = popups::popupShownBy(item); popup && item->isVisible())
                        popups::close(popup);
                }
            }
        });
        // A page under the top one is out of the tree: its back button would leave both.
        routes.reopen(QStringLiteral("/about-app"));
        QPointer<QQuickItem> covered = Navigator::global().currentPage();
        QVERIFY(covered);
        auto opening = Navigator::global().toNamed(QStringLiteral("/faq"));
        routes.settle();
        QCOMPARE(routes.app().route(), QStringLiteral("/faq"));
        for (QAccessibleInterface* node :
             accessibleNodes(QAccessible::queryAccessibleInterface(&routes.app().window()))) {
            auto* item = qobject_cast<QQuickItem*>(node->object());
            if (item && covered && (item == covered || covered->isAncestorOf(item)))
                faults.append(QStringLiteral("/about-app under /faq: ") + describe(item) +
                              QStringLiteral(" still in the tree"));
        }

        // The compact shell has its tabs at the bottom.
        routes.app().window().resize(420, 800);
        routes.reopen(QStringLiteral("/"));
        QVERIFY(routes.app().item(QStringLiteral("tabButton-0")));
        QStringList compact;
        walk(routes.app().window().contentItem(), compact);
        for (const QString& fault : compact)
            faults.append(QStringLiteral("/ at 420 px: ") + fault);
        // The message of a failed check is cut short: each fault is printed whole.
        for (const QString& fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TstScreensAccessible)
#include "tst_screens_accessible.moc"
