// What a sighted member reads on the home, account, token, payment and sign-out screens, a
// screen reader reads too: each text is a node of the window's accessible tree with its text as
// its name, titles as headings. Controls report the state a member sees: an option that cannot
// be chosen is unavailable, a history tab selected, the theme switch named as it reads, a book's
// title a heading and each of its facts one node. The app runs signed in against the fake
// service; each screen is reached as a member reaches it.

#include "accessible_nodes.h"
#include "journey_account.h"
#include "journey_library.h"
#include "screens_walk.h"

#include "fake_sample_data.h"
#include "presentation/buy_token/controller/buy_token_controller.h"
#include "presentation/profile/controller/profile_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"

#include <QAccessible>
#include <QTest>

#include <chrono>
#include <memory>
#include <utility>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

using Node = std::pair<QAccessible::Role, QString>;

QString roleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Heading:
        return QStringLiteral("heading");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Graphic:
        return QStringLiteral("graphic");
    default:
        return QStringLiteral("role %1").arg(role);
    }
}

// Every node of the window's tree, as its role and name.
QList<Node> treeOf(QQuickWindow& window) {
    QList<Node> nodes;
    for (QAccessibleInterface* node :
         accessibleNodes(QAccessible::queryAccessibleInterface(&window)))
        nodes.append({node->role(), node->text(QAccessible::Name)});
    return nodes;
}

// The expected nodes the tree lacks, each with the role it has where the name is there.
QStringList missing(const QList<Node>& tree, const QList<Node>& expected) {
    QStringList faults;
    for (const auto& [role, name] : expected) {
        if (tree.contains(Node{role, name}))
            continue;
        QStringList instead;
        for (const auto& [otherRole, otherName] : tree)
            if (otherName == name)
                instead.append(roleName(otherRole));
        faults.append(roleName(role) + QStringLiteral(" \"") + name + QStringLiteral("\"") +
                      (instead.isEmpty()
                           ? QStringLiteral(" not in the tree")
                           : QStringLiteral(" is there as ") + instead.join(QStringLiteral(", "))));
    }
    return faults;
}

// The node of the named item on screen, or nullptr.
QAccessibleInterface* nodeOf(JourneyApp& app, const QString& objectName) {
    QQuickItem* item = app.item(objectName);
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

Node heading(const QString& name) {
    return {QAccessible::Heading, name};
}
Node text(const QString& name) {
    return {QAccessible::StaticText, name};
}

} // namespace

class TstScreensReading : public QObject {
    Q_OBJECT
    std::unique_ptr<journey::RouteWalk> routes;

    JourneyApp& app() { return routes->app(); }

    // The screen of `screen` brought up as a member does; false when it does not come.
    bool show(const QString& screen) {
        if (screen == QLatin1String("home")) {
            routes->reopen(QStringLiteral("/"));
            return QTest::qWaitFor([this] { return app().item(QStringLiteral("greeting")); });
        }
        if (screen == QLatin1String("account") || screen == QLatin1String("sign-out")) {
            routes->reopen(QStringLiteral("/profile"));
            if (screen == QLatin1String("account"))
                return true;
            return app().click(QStringLiteral("keluar")) &&
                   QTest::qWaitFor([this] { return app().find(QStringLiteral("batalKeluar")); });
        }
        if (screen == QLatin1String("token")) {
            routes->reopen(QStringLiteral("/token"));
            return true;
        }
        // The payment of the 50-token package by QRIS, still unpaid.
        routes->reopen(QStringLiteral("/buy-token"));
        if (!QTest::qWaitFor([this] { return app().find(QStringLiteral("paket0")); }) ||
            !app().click(QStringLiteral("paket0")) ||
            !QTest::qWaitFor([this] { return app().find(QStringLiteral("methodQris")); }) ||
            !app().click(QStringLiteral("methodQris")) ||
            !QTest::qWaitFor([this] { return app().route() == QLatin1String("/topup-detail"); }))
            return false;
        routes->settle();
        return true;
    }

    // What the screen must read, some of it from the signed-in member's profile.
    QList<Node> expectedOn(const QString& screen) {
        const QString member = QString::fromUtf8(fake_sample::kMemberName);
        if (screen == QLatin1String("home"))
            return {text(QStringLiteral("Hai ") + member),
                    heading(QStringLiteral("Baru-baru Ini Dibaca")),
                    heading(QStringLiteral("Sepuluh Buku Teratas")),
                    heading(QStringLiteral("Rekomendasi Buku untukmu")),
                    heading(QStringLiteral("Buku Terbaru")),
                    heading(QStringLiteral("Populer Minggu Ini")),
                    text(QStringLiteral("1")),
                    text(QStringLiteral("2"))};
        if (screen == QLatin1String("account")) {
            auto& profile = Registry::global().find<ProfileController>();
            QList<Node> nodes{
                heading(QStringLiteral("Akun Saya")), heading(member),
                text(profile.nomorKeanggotaan()),     text(QStringLiteral("Aktif")),
                heading(QStringLiteral("TAMPILAN")),  heading(QStringLiteral("PENGATURAN AKUN"))};
            const QStringList labels = profile.detailLabels();
            const QStringList values = profile.detailValues();
            for (qsizetype i = 0; i < labels.size(); ++i)
                nodes += {text(labels.at(i)), text(values.at(i))};
            return nodes;
        }
        if (screen == QLatin1String("sign-out"))
            return {heading(QStringLiteral("Yakin Mau Keluar Aplikasi?")),
                    text(QStringLiteral("Pastikan semua perubahan Anda telah disimpan sebelum "
                                        "keluar dari aplikasi. Kami selalu di sini jika Anda "
                                        "kembali."))};
        if (screen == QLatin1String("token"))
            return {heading(QStringLiteral("Isi Token")),
                    heading(QStringLiteral("Tambah Token Velmora")),
                    text(QStringLiteral("Redeem voucher Anda sekarang untuk menyewa buku-buku "
                                        "favorit Anda."))};
        return {heading(QStringLiteral("Pembayaran")),
                text(QStringLiteral("Total Pembayaran Rp 5.000")),
                text(QStringLiteral("Anda akan menerima 50 token")),
                heading(QStringLiteral("Scan QRIS untuk membayar")),
                {QAccessible::Graphic, QStringLiteral("Kode QRIS untuk membayar Rp 5.000")},
                text(QStringLiteral("Pembayaran terkonfirmasi otomatis setelah berhasil. Anda "
                                    "boleh menutup halaman ini."))};
    }

private Q_SLOTS:
    void initTestCase() {
        QAccessible::setActive(true);
        // The order stays unpaid while it is read.
        BuyTokenController::setPollInterval(1h);
        routes = std::make_unique<journey::RouteWalk>(QSize(1280, 800));
        QVERIFY(routes->started());
    }
    void cleanupTestCase() { routes.reset(); }

    void readsWhatIsShown_data() {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"home", "account", "sign-out", "token", "payment"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }
    void readsWhatIsShown() {
        QFETCH(QString, screen);
        QVERIFY2(show(screen), qPrintable(screen + QStringLiteral(" did not come")));
        const QList<Node> expected = expectedOn(screen);
        QStringList faults;
        // Texts that fill in from the service are waited for; the fault list is of the last look.
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return (faults = missing(treeOf(app().window()), expected)).empty(); }, 5000),
            qPrintable(faults.join(u'\n')));
    }

    void reportsItsState_data() {
        QTest::addColumn<QString>("control");
        for (const char* control :
             {"unavailable option", "history tabs", "theme switch", "book title", "book facts"})
            QTest::newRow(control) << QString::fromLatin1(control);
    }
    void reportsItsState() {
        QFETCH(QString, control);
        if (control == QLatin1String("unavailable option")) {
            // Every free copy of this book is out: borrowing it cannot be chosen.
            Navigator::global().offAllNamed(
                QStringLiteral("/book"),
                QVariant::fromValue(journey::catalogueItem(app(), QStringLiteral("buku-2"))));
            routes->settle();
            QVERIFY(app().click(QStringLiteral("bookMainButton")));
            QTRY_VERIFY(app().item(QStringLiteral("optionPinjam")));
            QAccessibleInterface* pinjam = nodeOf(app(), QStringLiteral("optionPinjam"));
            QVERIFY(pinjam);
            QVERIFY(pinjam->state().disabled);
            QVERIFY(!pinjam->state().focusable);
            QAccessibleInterface* sewa = nodeOf(app(), QStringLiteral("optionSewa-skema-7-buku-2"));
            QVERIFY(sewa);
            QVERIFY(!sewa->state().disabled);
        } else if (control == QLatin1String("history tabs")) {
            routes->reopen(QStringLiteral("/transaksi-digital"));
            QAccessibleInterface* pinjam = nodeOf(app(), QStringLiteral("tabPinjam"));
            QAccessibleInterface* sewa = nodeOf(app(), QStringLiteral("tabSewa"));
            QVERIFY(pinjam && sewa);
            QCOMPARE(pinjam->role(), QAccessible::PageTab);
            QVERIFY(pinjam->state().selectable);
            QVERIFY(pinjam->state().selected);
            QVERIFY(!pinjam->state().checked);
            QVERIFY(!sewa->state().selected);
            QVERIFY(app().click(QStringLiteral("tabSewa")));
            QTRY_VERIFY(sewa->state().selected);
            QVERIFY(!pinjam->state().selected);
            QVERIFY(!sewa->state().checked);
        } else if (control == QLatin1String("theme switch")) {
            routes->reopen(QStringLiteral("/profile"));
            QVERIFY(app().shows(QStringLiteral("Mode Gelap")));
            QVERIFY2(treeOf(app().window())
                         .contains(Node{QAccessible::CheckBox, QStringLiteral("Mode Gelap")}),
                     "no check box \"Mode Gelap\"");
        } else {
            routes->reopen(QStringLiteral("/book"));
            QTRY_VERIFY(app().item(QStringLiteral("bookTitle")));
            if (control == QLatin1String("book title")) {
                QAccessibleInterface* title = nodeOf(app(), QStringLiteral("bookTitle"));
                QVERIFY(title);
                QCOMPARE(title->role(), QAccessible::Heading);
                QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Laut Bercerita"));
                return;
            }
            // Each fact is read once, label and value together.
            QQuickItem* facts = app().item(QStringLiteral("bookFacts"));
            QVERIFY(facts);
            QStringList read;
            for (QAccessibleInterface* node :
                 accessibleNodes(QAccessible::queryAccessibleInterface(&app().window()))) {
                auto* item = qobject_cast<QQuickItem*>(node->object());
                if (item && facts->isAncestorOf(item))
                    read.append(roleName(node->role()) + QStringLiteral(" ") +
                                node->text(QAccessible::Name));
            }
            QVERIFY(!read.isEmpty());
            for (const QString& fact : std::as_const(read))
                QVERIFY2(fact.startsWith(QStringLiteral("text ")) && fact.contains(u':'),
                         qPrintable(read.join(u'\n')));
            QVERIFY(read.contains(QStringLiteral("text Penerbit: Penerbit Samudra")));
        }
    }
};

QTEST_MAIN(TstScreensReading)
#include "tst_screens_reading.moc"
