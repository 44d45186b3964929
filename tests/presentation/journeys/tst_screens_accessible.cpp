// Every page of the route table, opened by its name in the running app against the fake
// service, signed in: each control a member can reach (by Tab, or by its role) carries a role and
// a name that a screen reader can say. New routes are covered as soon as they are in the table.

#include "screens_walk.h"

#include <QAccessible>
#include <QTest>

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

// Visible items a member can reach that a screen reader could not name.
void walk(QQuickItem* item, QStringList& faults) {
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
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

} // namespace

class TstScreensAccessible : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }

    // One app for the whole table: the registry and the navigator live once per process.
    void everyRoute() {
        journey::RouteWalk routes(QSize(1280, 800));
        QVERIFY(routes.started());
        QStringList faults;
        routes.forEach([&](const QString& route) {
            QStringList found;
            walk(routes.app().window().contentItem(), found);
            for (const QString& fault : found)
                faults.append(route + QStringLiteral(" (shown: ") + routes.app().route() +
                              QStringLiteral("): ") + fault);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TstScreensAccessible)
#include "tst_screens_accessible.moc"
