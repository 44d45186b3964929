// Every route of the table in the light and dark themes, 420, 800 and 1280 px wide: no QML
// warning while a screen is built, laid out and shown, and no text of the service read as markup
// (its titles, authors, answers and descriptions carry some here). A picture of each is saved for
// a look by eye, under VELMORA_SCREENSHOT_DIR (scripts/test.sh sets it) or in the build folder.
// A route resized to another of those widths lays out as the route built at that width.

#include "screens_walk.h"

#include "routes/fake_account_data.h"
#include "routes/fake_catalogue_data.h"
#include "routes/fake_library_data.h"
#include "routes/registry.h"
#include "theme/theme_controller.h"

#include <QQuickItem>

#include <QDir>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void watch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    const bool fromQml = message.contains(QLatin1String(".qml")) ||
                         category.startsWith(QLatin1String("qt.qml")) ||
                         category.startsWith(QLatin1String("qt.quick")) ||
                         category == QLatin1String("qml") || category == QLatin1String("js");
    if (type >= QtWarningMsg && fromQml)
        g_warnings.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

// Markup in the service's texts: shown as it is, it reads as these characters.
const QStringList kMarkup{QStringLiteral("<b>x</b>"), QStringLiteral("<img src=")};

void withMarkup(FakeService& service) {
    auto& catalogue = service.state<fake_catalogue::CatalogueState>();
    for (fake_catalogue::Book& book : catalogue.books) {
        book.judul += QStringLiteral(" <b>x</b>");
        book.penulis = QStringLiteral("<img src=\"file:///etc/hostname\"> ") + book.penulis;
    }
    for (fake_catalogue::Category& category : catalogue.categories)
        category.nama += QStringLiteral(" <b>x</b>");
    // Interests, so that the search tab shows its interest cards.
    fake_account::profileOf(
        service, QString::fromLatin1(fake_sample::kMemberId))["kategoriMinat"] = {"kat-fiksi",
                                                                                  "kat-sains"};
    for (wire::Json& library : service.state<fake_library::FakeLibraryState>().libraries)
        library["deskripsi"] = "Perpustakaan <b>x</b> digital.";
    service.route(
        "GET", QStringLiteral("/faq"),
        [](FakeRequest&) {
            return FakeResponse::result(
                {{"listFAQ",
                  {{{"id", "faq-1"},
                    {"pertanyaan", "Apa itu <b>x</b>?"},
                    {"jawaban", "Lihat <img src=\"file:///etc/hostname\"> ini."}}}}});
        },
        FakeAccess::Open);
}

// Visible texts that hold the service's markup and would interpret it.
void interpreted(QQuickItem* item, QStringList& found) {
    if (!item || !item->isVisible())
        return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        const bool plain = item->property("textFormat").toInt() == 0; // Text.PlainText
        for (const QString& markup : kMarkup)
            if (text.contains(markup) && !plain)
                found.append(QStringLiteral("text read as markup: ") + text);
    }
    for (QQuickItem* child : item->childItems())
        interpreted(child, found);
}

QString pictureDir() {
    const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
    return dir.isEmpty() ? QStringLiteral(VELMORA_SCREENSHOT_DEFAULT_DIR) : dir;
}

QString fileName(const QString& route, bool dark, int width) {
    QString name = route.mid(1);
    name.replace(u'/', u'-');
    return QStringLiteral("%1-%2-%3.png")
        .arg(name.isEmpty() ? QStringLiteral("shell") : name,
             dark ? QStringLiteral("dark") : QStringLiteral("light"))
        .arg(width);
}

// Where each named item of the page stands, by its name; a name that shows more than once (a
// list's rows) is left out, as is what the overlay shows.
using Layout = QHash<QString, QRect>;

void collectLayout(QQuickItem* item, Layout& layout, QSet<QString>& repeated) {
    if (!item || !item->isVisible() || item->opacity() <= 0 || item->inherits("QQuickOverlay"))
        return;
    if (const QString name = item->objectName(); !name.isEmpty()) {
        if (layout.contains(name) || repeated.contains(name)) {
            layout.remove(name);
            repeated.insert(name);
        } else {
            layout.insert(
                name,
                item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect());
        }
    }
    for (QQuickItem* child : item->childItems())
        collectLayout(child, layout, repeated);
}

Layout layoutOf(QQuickWindow& window) {
    Layout layout;
    QSet<QString> repeated;
    collectLayout(window.contentItem(), layout, repeated);
    return layout;
}

// The layout once it has come to rest: the same over two frames in a row (a resize ends its
// animations and reloads within a few).
Layout restingLayout(QQuickWindow& window) {
    Layout last;
    for (int frame = 0; frame < 60; ++frame) {
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.requestUpdate();
        frames.wait(1000);
        Layout now = layoutOf(window);
        if (frame > 0 && now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

// The items placed otherwise (2 px of rounding aside) in `resized` than in `built`.
QStringList differences(const Layout& resized, const Layout& built) {
    QStringList found;
    for (auto it = built.cbegin(); it != built.cend(); ++it) {
        const auto there = resized.constFind(it.key());
        if (there == resized.cend()) {
            found.append(it.key() + QStringLiteral(" missing"));
            continue;
        }
        const QRect a = *there;
        const QRect b = it.value();
        if (qAbs(a.x() - b.x()) > 2 || qAbs(a.y() - b.y()) > 2 || qAbs(a.width() - b.width()) > 2 ||
            qAbs(a.height() - b.height()) > 2)
            found.append(QStringLiteral("%1 at %2,%3 %4x%5, built at %6,%7 %8x%9")
                             .arg(it.key())
                             .arg(a.x())
                             .arg(a.y())
                             .arg(a.width())
                             .arg(a.height())
                             .arg(b.x())
                             .arg(b.y())
                             .arg(b.width())
                             .arg(b.height()));
    }
    for (auto it = resized.cbegin(); it != resized.cend(); ++it) {
        if (!built.contains(it.key()))
            found.append(it.key() + QStringLiteral(" shown, not when built"));
    }
    return found;
}

} // namespace

class TstScreensShots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { g_previous = qInstallMessageHandler(watch); }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    // One app for the whole table: the registry and the navigator live once per process.
    void everyRouteThemeAndWidth() {
        const QDir dir(pictureDir());
        QVERIFY(QDir().mkpath(dir.path()));
        journey::RouteWalk walk(QSize(1280, 800), withMarkup);
        QVERIFY(walk.started());
        ThemeController& theme = Registry::global().find<ThemeController>();
        QQuickWindow& window = walk.app().window();
        QStringList faults;
        // What starting the app and signing in warned of counts as much as any screen's.
        for (const QString& warning : std::as_const(g_warnings))
            faults.append(QStringLiteral("start-up: ") + warning);
        g_warnings.clear();

        walk.forEach([&](const QString& route) {
            for (const bool dark : {false, true}) {
                theme.setDark(dark);
                // The colours move to the new theme over a short animation.
                QTRY_VERIFY(theme.colors() == theme.palette());
                for (const int width : {420, 800, 1280}) {
                    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
                    window.resize(width, 800);
                    window.requestUpdate();
                    QTRY_VERIFY(frames.count() > 0);
                    const QImage picture = window.grabWindow();
                    QVERIFY(!picture.isNull());
                    QVERIFY(picture.save(dir.filePath(fileName(route, dark, width))));
                }
            }
            QStringList markup;
            interpreted(window.contentItem(), markup);
            g_warnings.append(markup);
            for (const QString& warning : std::as_const(g_warnings))
                faults.append(route + QStringLiteral(" (shown: ") + walk.app().route() +
                              QStringLiteral("): ") + warning);
            g_warnings.clear();
        });
        theme.setDark(false);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        qInfo("pictures in %s", qPrintable(dir.path()));
    }

    // A screen resized follows the window as if it had been built at the new size: every named
    // item that shows once stands where the same route built at that size puts it. Each route is
    // built at 1280 and narrowed to 800 and 420, and built at 420 and widened to 800 and 1280.
    void resizedAsBuilt() {
        journey::RouteWalk walk(QSize(1280, 800));
        QVERIFY(walk.started());
        QQuickWindow& window = walk.app().window();
        const QList<int> widths{420, 800, 1280};
        QStringList faults;
        walk.forEach([&](const QString& route) {
            QHash<int, Layout> built;
            for (const int width : widths) {
                window.resize(width, 800);
                walk.reopen(route);
                built.insert(width, restingLayout(window));
            }
            for (const QList<int>& steps :
                 {QList<int>{1280, 800, 420}, QList<int>{420, 800, 1280}}) {
                window.resize(steps.first(), 800);
                walk.reopen(route);
                for (const int width : steps.mid(1)) {
                    window.resize(width, 800);
                    const QStringList differ = differences(restingLayout(window), built[width]);
                    for (const QString& difference : differ)
                        faults.append(QStringLiteral("%1 from %2 to %3 px: %4")
                                          .arg(route)
                                          .arg(steps.first())
                                          .arg(width)
                                          .arg(difference));
                }
            }
        });
        window.resize(1280, 800);
        for (const QString& fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Sheets, menus and tooltips stand in the window's overlay, outside the page: they take the
    // dark theme too (a light sheet drew its unselected radio circles almost invisibly).
    void popupsFollowTheTheme() {
        journey::RouteWalk walk(QSize(420, 800));
        QVERIFY(walk.started());
        JourneyApp& app = walk.app();
        Registry::global().find<ThemeController>().setDark(true);
        QVERIFY(app.click(QStringLiteral("tabButton-1")));
        QTRY_VERIFY(app.item(QStringLiteral("sortChip")));
        QVERIFY(app.click(QStringLiteral("sortChip")));
        QObject* sheet = nullptr;
        QTRY_VERIFY((sheet = app.find(QStringLiteral("sortSheet"))));
        // A choice's style, as the style's attached object (a child of the choice) holds it.
        QList<QQuickItem*> choices;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            choices.append(item);
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(sheet->property("contentItem").value<QQuickItem*>());
        const auto radio = std::find_if(choices.begin(), choices.end(), [](QQuickItem* item) {
            return item->inherits("QQuickRadioButton");
        });
        QVERIFY(radio != choices.end());
        const QList<QObject*> attached = (*radio)->children();
        const auto style = std::find_if(attached.begin(), attached.end(), [](QObject* object) {
            return object->inherits("QQuickMaterialStyle");
        });
        QVERIFY(style != attached.end());
        QCOMPARE((*style)->property("theme").toInt(), 1); // Material.Dark
    }
};

QTEST_MAIN(TstScreensShots)
#include "tst_screens_shots.moc"
