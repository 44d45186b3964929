// Every kind of picker of the app, used by a member who hears the app through a screen reader and
// moves only by its actions: he finds the picker in the tree by its role and name, opens it, reads
// what it holds, sets something new (a drop-down's row, the birth date's wheels, a range of days)
// and confirms it; the screen's model then holds what he set.

#include "accessible_nodes.h"
#include "screen_reader.h"
#include "screens_walk.h"

#include "presentation/edit_profile/controller/edit_profile_controller.h"
#include "presentation/transaksi_digital/controller/transaksi_digital_controller.h"
#include "routes/registry.h"
#include "shared/profil_akademik/profil_akademik_input.h"

#include <QAccessible>
#include <QDate>
#include <QTest>

#include <memory>

using namespace velmora;

namespace {

// The nodes the reader reaches in the window, with `role` (and `name` unless it is empty).
QList<QAccessibleInterface*> nodes(QQuickWindow& window, QAccessible::Role role,
                                   const QString& name = {}) {
    QList<QAccessibleInterface*> found;
    for (QAccessibleInterface* node :
         accessibleNodes(QAccessible::queryAccessibleInterface(&window))) {
        if (node->role() == role && (name.isEmpty() || node->text(QAccessible::Name) == name))
            found.append(node);
    }
    return found;
}

QAccessibleInterface* node(QQuickWindow& window, QAccessible::Role role, const QString& name) {
    const QList<QAccessibleInterface*> found = nodes(window, role, name);
    return found.size() == 1 ? found.constFirst() : nullptr;
}

bool act(QAccessibleInterface* node, const QString& action) {
    QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

bool press(QAccessibleInterface* node) {
    return act(node, QAccessibleActionInterface::pressAction());
}

// Waits until the reader finds a node of `role` called `name`, and presses the first one.
bool pressWhenThere(QQuickWindow& window, QAccessible::Role role, const QString& name) {
    if (!QTest::qWaitFor([&] { return !nodes(window, role, name).isEmpty(); }))
        return false;
    return press(nodes(window, role, name).constFirst());
}

int valueOf(QAccessibleInterface* node) {
    QAccessibleValueInterface* value = node ? node->valueInterface() : nullptr;
    return value ? value->currentValue().toInt() : -1;
}

// The names of the selected nodes of `role`, in tree order.
QStringList selected(QQuickWindow& window, QAccessible::Role role) {
    QStringList names;
    for (QAccessibleInterface* node : nodes(window, role)) {
        if (node->state().selected)
            names.append(node->text(QAccessible::Name));
    }
    return names;
}

QString bulan(int month) {
    static const QStringList names{"Januari",   "Februari", "Maret",    "April",
                                   "Mei",       "Juni",     "Juli",     "Agustus",
                                   "September", "Oktober",  "November", "Desember"};
    return names.value(month - 1);
}

// A day as the screen shows dates: "12 Desember 2026".
QString tanggal(const QDate& date) {
    return QStringLiteral("%1 %2 %3").arg(date.day()).arg(bulan(date.month())).arg(date.year());
}

} // namespace

class TstJourneyPickers : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenReader> m_reader;
    std::unique_ptr<journey::RouteWalk> m_routes;

    QQuickWindow& window() { return m_routes->app().window(); }
    void openRoute(const QString& route) { m_routes->reopen(route); }

private Q_SLOTS:
    void initTestCase() {
        m_reader = std::make_unique<ScreenReader>();
        m_routes = std::make_unique<journey::RouteWalk>(QSize(1280, 800));
        QVERIFY(m_routes->started());
    }
    void cleanupTestCase() {
        m_routes.reset();
        m_reader.reset();
    }

    // A drop-down: its list shows the box's value as the selected row; pressing another row
    // picks it, closes the list and hands the focus back to the box.
    void dropDown_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("gender") << "Jenis Kelamin"
                                << QStringList{"Tidak ingin menyebutkan", "Laki-laki", "Perempuan"};
        QTest::newRow("academic profile")
            << "Profil Akademik" << QStringList{"Mahasiswa", "Dosen", "Staf", "Alumni"};
    }
    void dropDown() {
        QFETCH(QString, box);
        QFETCH(QStringList, rows);
        openRoute(QStringLiteral("/edit-profile"));
        auto& controller = Registry::global().find<EditProfileController>();
        QAccessibleInterface* combo = nullptr;
        QTRY_VERIFY((combo = node(window(), QAccessible::ComboBox, box)));
        const QString shown = combo->text(QAccessible::Description);

        QVERIFY(press(combo));
        QTRY_VERIFY(!nodes(window(), QAccessible::ListItem).isEmpty());
        QStringList listed;
        for (QAccessibleInterface* item : nodes(window(), QAccessible::ListItem))
            listed.append(item->text(QAccessible::Name));
        QCOMPARE(listed, rows);
        QCOMPARE(selected(window(), QAccessible::ListItem),
                 shown.isEmpty() ? QStringList{} : QStringList{shown});
        // The list alone is in the tree; any row can take the focus and be pressed.
        QVERIFY(!node(window(), QAccessible::ComboBox, box));
        const QString row = rows.constFirst() == shown ? rows.constLast() : rows.constFirst();
        QAccessibleInterface* pick = node(window(), QAccessible::ListItem, row);
        QVERIFY(pick);
        QVERIFY(pick->state().focusable);
        QVERIFY(press(pick));

        QTRY_VERIFY(nodes(window(), QAccessible::ListItem).isEmpty());
        QTRY_VERIFY((combo = node(window(), QAccessible::ComboBox, box)));
        QCOMPARE(combo->text(QAccessible::Description), row);
        QVERIFY(combo->state().focused);
        if (box == QLatin1String("Jenis Kelamin"))
            QCOMPARE(controller.jenisKelaminIndex(), rows.indexOf(row));
        else
            QCOMPARE(controller.akademik()->civitasText(), row);
    }

    // The birth date's wheels: each read as a spin box with its value, turned by the reader's
    // increase and decrease actions or set outright, and the date picked lands in the form.
    void birthDateWheels_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QDate>("picked");
        // The sample member was born on 5 April 2003.
        QTest::newRow("increase and decrease") << "steps" << QDate(2002, 6, 6);
        QTest::newRow("values set outright") << "values" << QDate(1999, 12, 31);
        QTest::newRow("values past the ends") << "ends" << QDate(1940, 1, 1);
    }
    void birthDateWheels() {
        QFETCH(QString, how);
        QFETCH(QDate, picked);
        openRoute(QStringLiteral("/edit-profile"));
        ProfilAkademikInput* input = Registry::global().find<EditProfileController>().akademik();
        QTRY_COMPARE(input->tanggalLahir(), QDate(2003, 4, 5));
        QVERIFY(pressWhenThere(window(), QAccessible::Button,
                               QStringLiteral("Tanggal Lahir (opsional)")));
        QAccessibleInterface* day = nullptr;
        QTRY_VERIFY((day = node(window(), QAccessible::SpinBox, QStringLiteral("Tanggal"))));
        QAccessibleInterface* month = node(window(), QAccessible::SpinBox, QStringLiteral("Bulan"));
        QAccessibleInterface* year = node(window(), QAccessible::SpinBox, QStringLiteral("Tahun"));
        QVERIFY(month && year);
        QCOMPARE(valueOf(day), 5);
        QCOMPARE(valueOf(month), 4);
        QCOMPARE(month->text(QAccessible::Description), QStringLiteral("April"));
        QCOMPARE(valueOf(year), 2003);
        QCOMPARE(year->valueInterface()->minimumValue().toInt(), 1940);
        QCOMPARE(year->valueInterface()->maximumValue().toInt(), QDate::currentDate().year());

        const QString up = QAccessibleActionInterface::increaseAction();
        const QString down = QAccessibleActionInterface::decreaseAction();
        if (how == QLatin1String("steps")) {
            QVERIFY(act(day, up));
            QVERIFY(act(month, up) && act(month, up));
            QVERIFY(act(year, down));
        } else if (how == QLatin1String("values")) {
            year->valueInterface()->setCurrentValue(1999);
            month->valueInterface()->setCurrentValue(12);
            day->valueInterface()->setCurrentValue(31);
        } else {
            year->valueInterface()->setCurrentValue(1800);
            month->valueInterface()->setCurrentValue(-3);
            day->valueInterface()->setCurrentValue(0);
            QVERIFY(act(day, down));
        }
        QCOMPARE(valueOf(day), picked.day());
        QCOMPARE(valueOf(month), picked.month());
        QCOMPARE(month->text(QAccessible::Description), bulan(picked.month()));
        QCOMPARE(valueOf(year), picked.year());

        QVERIFY(press(node(window(), QAccessible::Button, QStringLiteral("Pilih"))));
        QTRY_COMPARE(input->tanggalLahir(), picked);
    }

    // The date range: the month grid is named, each day a button named by its date, the chosen
    // days selected; two presses and "Simpan" filter the list by that range.
    void dateRange() {
        openRoute(QStringLiteral("/transaksi-digital"));
        RiwayatTab* tab = Registry::global().find<TransaksiDigitalController>().pinjam();
        QVERIFY(pressWhenThere(window(), QAccessible::Button,
                               QStringLiteral("Filter tanggal: Tanggal")));
        QVERIFY(pressWhenThere(window(), QAccessible::Button, QStringLiteral("Bulan sebelumnya")));
        const QDate first = QDate::currentDate().addMonths(-1).addDays(
            1 - QDate::currentDate().addMonths(-1).day());
        const QString month = bulan(first.month()) + u' ' + QString::number(first.year());
        QAccessibleInterface* grid = nullptr;
        QTRY_VERIFY((grid = [&]() -> QAccessibleInterface* {
            for (QAccessibleInterface* n :
                 accessibleNodes(QAccessible::queryAccessibleInterface(&window()))) {
                if (n->text(QAccessible::Name) == month && n->childCount() >= first.daysInMonth())
                    return n;
            }
            return nullptr;
        }()));
        QCOMPARE(selected(window(), QAccessible::Button), QStringList{});

        QVERIFY(press(node(window(), QAccessible::Button, tanggal(first))));
        QTRY_COMPARE(selected(window(), QAccessible::Button), QStringList{tanggal(first)});
        QVERIFY(press(node(window(), QAccessible::Button, tanggal(first.addDays(2)))));
        QTRY_COMPARE(
            selected(window(), QAccessible::Button),
            (QStringList{tanggal(first), tanggal(first.addDays(1)), tanggal(first.addDays(2))}));

        QVERIFY(press(node(window(), QAccessible::Button, QStringLiteral("Simpan"))));
        QTRY_COMPARE(tab->startIso(), first.toString(Qt::ISODate));
        QCOMPARE(tab->endIso(), first.addDays(2).toString(Qt::ISODate));
    }
};

QTEST_MAIN(TstJourneyPickers)
#include "tst_journey_pickers.moc"
