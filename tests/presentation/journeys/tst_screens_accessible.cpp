// Every page of the route table, opened by its name in the running app against the fake
// service, signed in: each control a member can reach (by Tab, or by its role) carries a role and
// a name that a screen reader can say, each one a member can click does what a click does when a
// screen reader presses it, and no password field lets a screen reader read what was typed. New
// routes are covered as soon as they are in the table.

#include "journey_account.h"
#include "screens_walk.h"

#include "routes/navigator.h"

#include <QAccessible>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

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

// Visible controls a member clicks: a role that is pressed, and a `clicked` signal.
void clickables(QQuickItem* item, QList<QPointer<QQuickItem>>& found) {
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    if (iface && interactiveRole(iface->role()) && iface->role() != QAccessible::EditableText &&
        item->isEnabled() && item->metaObject()->indexOfSignal("clicked()") >= 0)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        clickables(child, found);
}

// Pressed by a screen reader, the control clicks once; empty when it does.
QString pressFault(QQuickItem* item) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return QStringLiteral("offers no press action");
    QSignalSpy clicks(item, SIGNAL(clicked()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    if (clicks.count() != 1)
        return QStringLiteral("pressed, clicked %1 times").arg(clicks.count());
    return {};
}

// A modal popup (a dialog, a sheet) of the page is open.
bool popupOpen(QQuickItem* page) {
    const QList<QObject*> children = page->findChildren<QObject*>();
    return std::any_of(children.cbegin(), children.cend(), [](QObject* child) {
        return child->inherits("QQuickPopup") && child->property("modal").toBool() &&
               child->property("visible").toBool();
    });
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

// What a screen reader can read of a password field that holds `secret`; empty when it gives
// nothing of it away and says it is a named password field.
QString passwordFault(QQuickItem* input, const QString& secret) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(input);
    if (!iface)
        return QStringLiteral("password field unknown to screen readers");
    QStringList faults;
    if (!iface->state().passwordEdit)
        faults.append(QStringLiteral("not marked as a password field"));
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        faults.append(QStringLiteral("password field without a name"));
    if (iface->text(QAccessible::Value).contains(secret))
        faults.append(QStringLiteral("its value reads the password"));
    if (QAccessibleTextInterface* text = iface->textInterface();
        text && text->text(0, text->characterCount()).contains(secret))
        faults.append(QStringLiteral("its text reads the password"));
    return faults.join(QStringLiteral(", "));
}

} // namespace

class TstScreensAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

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

            QList<QQuickItem*> secrets;
            passwordInputs(routes.app().window().contentItem(), secrets);
            for (QQuickItem* input : secrets) {
                QMetaObject::invokeMethod(input, "insert", Q_ARG(int, 0), Q_ARG(QString, secret));
                if (const QString fault = passwordFault(input, secret); !fault.isEmpty())
                    found.append(describe(input) + QStringLiteral(": ") + fault);
            }

            // Each control pressed in turn; one that leads elsewhere or opens a popup has its
            // route opened again for the next.
            QList<QPointer<QQuickItem>> controls;
            clickables(routes.app().window().contentItem(), controls);
            for (qsizetype i = 0; i < controls.size(); ++i) {
                QQuickItem* page = Navigator::global().currentPage();
                if (!controls[i] || !page || popupOpen(page) || routes.app().route() != shown) {
                    routes.reopen(route);
                    controls.clear();
                    clickables(routes.app().window().contentItem(), controls);
                    if (i >= controls.size() || !controls[i])
                        break;
                }
                QQuickItem* control = controls[i];
                if (!control->isVisible() || !control->isEnabled())
                    continue;
                if (const QString fault = pressFault(control); !fault.isEmpty())
                    found.append(describe(control) + QStringLiteral(": ") + fault);
            }
            for (const QString& fault : found)
                faults.append(where + fault);
        });
        // The compact shell has its tabs at the bottom.
        routes.app().window().resize(420, 800);
        routes.reopen(QStringLiteral("/"));
        QVERIFY(routes.app().item(QStringLiteral("tabButton-0")));
        QStringList compact;
        walk(routes.app().window().contentItem(), compact);
        for (const QString& fault : compact)
            faults.append(QStringLiteral("/ at 420 px: ") + fault);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TstScreensAccessible)
#include "tst_screens_accessible.moc"
