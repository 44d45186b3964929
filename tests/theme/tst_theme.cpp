/*
 * Tests the theme from its colour values up to the switch on the screen. A chosen mode takes
 * effect in ThemeController at once and is written to the preferences afterwards, so the tests
 * compare the mode directly but poll for the stored text. The controller learns the system's
 * appearance from a function given to its constructor, which lets each test decide whether the
 * system is dark. Before each test the preferences move to a new temporary folder, and after it
 * the global registry is emptied, so no mode or controller passes from one test to the next.
 */
#include "wait_task.h"

#include "routes/registry.h"
#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/color_helpers.h"
#include "theme/theme_controller.h"
#include "utils/notifier.h"

#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

class TstTheme : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    // Takes any QVariant, so a row can store a bool where text is expected. It waits for the write
    // to end, so a controller created afterwards finds the value.
    void storeMode(const QVariant& value) {
        PrefEntries entries;
        entries.append({QStringLiteral("theme_mode"), value});
        waitTask(SharedPreferencesManager::writePrefs(entries));
    }

    // Reads the store again on every call, which lets QTRY_COMPARE repeat it until the
    // controller's own write has arrived.
    std::optional<QString> storedMode() {
        return waitTask(SharedPreferencesManager::readPref<QString>(QStringLiteral("theme_mode")));
    }

private Q_SLOTS:
    void init() {
        // Replacing the pointer deletes the previous test's folder with its files; the new one
        // holds no preferences file yet, so each test starts with nothing stored.
        dir = std::make_unique<QTemporaryDir>();
        SharedPreferencesManager::useStores(
            std::make_shared<JsonPreferenceStore>(dir->filePath("preferences.json")),
            std::make_shared<MemorySecureStore>());
    }

    void cleanup() {
        Registry::global().clear();
        // Deletions asked for with deleteLater() normally wait for an event loop. A null receiver
        // means every object, so those still pending are carried out here, before the next test
        // starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void palettesHoldTheThirteenRoles_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QRgb>("light");
        QTest::addColumn<QRgb>("dark");
        // Each row gives an opaque colour as 0xAARRGGBB for both palettes. The role text is also
        // the name of the property that the test looks up.
        QTest::newRow("background") << "background" << 0xFFFAFAFAu << 0xFF161616u;
        QTest::newRow("surface") << "surface" << 0xFFFFFFFFu << 0xFF1F1F1Fu;
        QTest::newRow("surfaceAlt") << "surfaceAlt" << 0xFFF0F0F0u << 0xFF2A2A2Au;
        QTest::newRow("textPrimary") << "textPrimary" << 0xFF141414u << 0xFFFCFCFCu;
        QTest::newRow("textSecondary") << "textSecondary" << 0xFF757575u << 0xFFB3B3B3u;
        QTest::newRow("textMuted") << "textMuted" << 0xFF9E9E9Eu << 0xFF8A8A8Au;
        QTest::newRow("border") << "border" << 0xFFE6E6E6u << 0xFF333333u;
        QTest::newRow("primary") << "primary" << 0xFF2B57AEu << 0xFF3C83CDu;
        QTest::newRow("primaryStrong") << "primaryStrong" << 0xFF2B57AEu << 0xFF2F6FB5u;
        QTest::newRow("onPrimary") << "onPrimary" << 0xFFFFFFFFu << 0xFFFFFFFFu;
        QTest::newRow("success") << "success" << 0xFF1B7F4Bu << 0xFF2E9E63u;
        QTest::newRow("danger") << "danger" << 0xFFC0392Bu << 0xFFD9534Fu;
        QTest::newRow("warning") << "warning" << 0xFFB26B00u << 0xFFE0973Au;
    }

    void palettesHoldTheThirteenRoles() {
        QFETCH(QString, role);
        QFETCH(QRgb, light);
        QFETCH(QRgb, dark);
        // The count must grow with the table: a role added to AppColors fails here until this
        // number is changed.
        QCOMPARE(AppColors::staticMetaObject.propertyCount(), 13);
        // The property is found by name at run time. A misspelt role gives an invalid property,
        // which reads as opaque black, a colour no row expects, so the comparison fails.
        const QMetaProperty property = AppColors::staticMetaObject.property(
            AppColors::staticMetaObject.indexOfProperty(role.toLatin1()));
        const AppColors lightPalette = AppColors::light();
        const AppColors darkPalette = AppColors::dark();
        QCOMPARE(property.readOnGadget(&lightPalette).value<QColor>().rgba(), light);
        QCOMPARE(property.readOnGadget(&darkPalette).value<QColor>().rgba(), dark);
        // Halfway between the palettes each channel is the mean: for background, red is (250 + 22)
        // / 2 = 136. The integer division drops a half, as in danger with (192 + 217) / 2 = 204
        // instead of 204.5, so a difference of 1 is allowed. Only red is compared.
        const AppColors half = lightPalette.lerp(darkPalette, 0.5);
        const QColor mid = property.readOnGadget(&half).value<QColor>();
        QVERIFY(qAbs(mid.red() - (qRed(light) + qRed(dark)) / 2) <= 1);
    }

    void storedModeIsRestored_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("mode");
        QTest::newRow("dark") << QVariant("dark") << int(ThemeController::Dark);
        QTest::newRow("light") << QVariant("light") << int(ThemeController::Light);
        QTest::newRow("system") << QVariant("system") << int(ThemeController::System);
        QTest::newRow("unknown text") << QVariant("banana") << int(ThemeController::System);
        // A value of the wrong type is treated like an unknown word: the controller stays with
        // System instead of taking true for dark.
        QTest::newRow("not a text") << QVariant(true) << int(ThemeController::System);
        QTest::newRow("nothing stored") << QVariant() << int(ThemeController::System);
    }

    void storedModeIsRestored() {
        QFETCH(QVariant, stored);
        QFETCH(int, mode);
        storeMode(stored);
        // The registry takes over the controller; the reference is good until cleanup empties the
        // registry.
        ThemeController& theme =
            Registry::global().put(std::make_unique<ThemeController>([] { return false; }));
        // The constructor does not wait for the store, so the mode is polled while the event loop
        // lets the read finish.
        QTRY_COMPARE(int(theme.themeMode()), mode);
        // The system function answers false, so System shows light and only a stored dark can make
        // this true.
        QCOMPARE(theme.isDark(), mode == ThemeController::Dark);
    }

    void toggleInDarkSystemStoresLight() {
        // With nothing stored the mode is System, shown dark here. toggle() turns round what is
        // shown, not the mode, so it must choose Light.
        ThemeController theme([] { return true; });
        QVERIFY(theme.isDark());
        QCOMPARE(theme.palette(), AppColors::dark());
        QCOMPARE(theme.colors(), AppColors::dark());

        theme.toggle();
        QCOMPARE(theme.themeMode(), ThemeController::Light); // shown at once ...
        QVERIFY(!theme.isDark());
        // palette() is the goal and changes at once, while colors() moves towards it and is
        // therefore given time further down.
        QCOMPARE(theme.palette(), AppColors::light());
        QTRY_COMPARE(storedMode(), std::optional<QString>("light")); // ... and stored
        QTRY_COMPARE_WITH_TIMEOUT(theme.colors(), AppColors::light(),
                                  1000); // after the 200 ms change
    }

    void modeThatCannotBeStoredIsSaidAndStillShown() {
        // The file's folder cannot be made: a plain file stands where it should be.
        QFile blocker(dir->filePath("blocked"));
        // Opening the file for writing is what creates it on disk.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SharedPreferencesManager::useStores(
            std::make_shared<JsonPreferenceStore>(dir->filePath("blocked/preferences.json")),
            std::make_shared<MemorySecureStore>());
        // The notifier is shared by the whole process, so a message left by earlier work is
        // cleared first; otherwise the comparison could match the old one.
        Notifier::instance()->dismiss();
        ThemeController theme([] { return false; });
        // The failed write is reported through the notifier and does not undo the choice, so the
        // theme stays dark.
        waitTask(theme.setMode(ThemeController::Dark));
        QVERIFY(theme.isDark());
        QTRY_COMPARE(
            Notifier::instance()->message(),
            QStringLiteral("Pengaturan tidak dapat disimpan di perangkat ini. Periksa ruang "
                           "penyimpanan lalu coba lagi."));
    }

    void systemAppearanceFollowsWhileInSystemMode() {
        // The controller's function reads this variable by reference, so the test can change the
        // answer later. It is declared before the controller and so outlives it.
        bool systemDark = false;
        ThemeController theme([&systemDark] { return systemDark; });
        QSignalSpy changed(&theme, &ThemeController::isDarkChanged);
        systemDark = true;
        // Changing the variable tells the controller nothing; it asks its function again when this
        // is called.
        theme.refreshSystemAppearance();
        QVERIFY(theme.isDark());
        waitTask(theme.setMode(ThemeController::Light));
        systemDark = false;
        theme.refreshSystemAppearance();
        QVERIFY(!theme.isDark());
        // One change comes from the system turning dark and one from choosing Light. The second
        // refresh adds none, because a fixed mode ignores the system.
        QCOMPARE(changed.count(), 2);
    }

    void tenantColourIsAlwaysTheLightSeed() {
        waitTask(AppTheme::changePerpusTheme()); // nothing registered: nothing happens
        ThemeController& theme =
            Registry::global().put(std::make_unique<ThemeController>([] { return true; }));
        waitTask(AppTheme::changePerpusTheme());
        // The controller is in dark mode here, yet the tenant colour is the light palette's
        // primary and not the dark one, 0xFF3C83CD.
        QCOMPARE(theme.tenantColor().rgba(), 0xFF2B57AEu);
    }

    void categoryColour_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("colour");
        // A name that is empty or only spaces has one colour of its own. Other names are trimmed
        // and compared without regard to case, so the three spellings of Fiksi below share a
        // colour.
        QTest::newRow("empty") << "" << 0xFFB4157Au;
        QTest::newRow("spaces") << "   " << 0xFFB4157Au;
        QTest::newRow("Fiksi") << "Fiksi" << 0xFF1F7A46u;
        QTest::newRow("capitals") << "FIKSI" << 0xFF1F7A46u;
        QTest::newRow("surrounding spaces") << "  fiksi  " << 0xFF1F7A46u;
        QTest::newRow("Sains") << "Sains" << 0xFF23407Au;
        QTest::newRow("Teknologi") << "Teknologi" << 0xFF12695Cu;
        QTest::newRow("Agama") << "Agama" << 0xFF5B3A9Bu;
        QTest::newRow("Ekonomi") << "Ekonomi" << 0xFF34606Bu;
        QTest::newRow("non-ascii") << "é" << 0xFFB32020u;
    }

    void categoryColour() {
        QFETCH(QString, name);
        QFETCH(QRgb, colour);
        QCOMPARE(KategoriWarna::dari(name).rgba(), colour);
    }

    void textColourOnABackground_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("light seed") << QColor::fromRgba(0xFF2B57AE) << QColor(Qt::white);
        QTest::newRow("light grey") << QColor::fromRgba(0xFFF0F0F0) << QColor(Qt::black);
        // Among greys the change from white text to black lies between this one and 0xFFF0F0F0.
        QTest::newRow("mid grey") << QColor::fromRgba(0xFF9E9E9E) << QColor(Qt::white);
    }

    // A translucent role colour keeps its hue at the asked opacity, kept within 0 and 1.
    void translucentRoleColour_data() {
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("alpha");
        QTest::newRow("tint") << 0.12 << 0.12;
        QTest::newRow("none") << -1.0 << 0.0;
        QTest::newRow("whole") << 2.0 << 1.0;
    }
    void translucentRoleColour() {
        QFETCH(double, opacity);
        QFETCH(double, alpha);
        const QColor seed = QColor::fromRgba(0xFF2B57AE);
        const QColor seen = ThemeController::translucent(seed, opacity);
        QCOMPARE(seen.rgb(), seed.rgb());
        // QColor keeps alpha as an integer, so 0.12 does not come back exactly. Even a step of
        // 1/255, about 0.004, fits within the tolerance.
        QVERIFY(qAbs(seen.alphaF() - alpha) < 0.01);
    }

    void textColourOnABackground() {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        // The function returns the text colour to use on the background, not a luminance number.
        QCOMPARE(calculateLuminance(background), text);
    }

    void toggleSwitchShowsAndChangesTheMode() {
        // ThemeToggle is handed no controller in the QML text, so the one it shows and changes is
        // registered before the switch is created.
        ThemeController& theme =
            Registry::global().put(std::make_unique<ThemeController>([] { return true; }));
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Velmora\nThemeToggle {}", QUrl());
        QQuickWindow window;
        window.resize(100, 60);
        std::unique_ptr<QQuickItem> toggle(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(toggle, qPrintable(component.errorString()));
        // This only places the switch in the window. The unique_ptr still owns it and, being
        // declared after the window, deletes it first.
        toggle->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Looks the knob up by object name on each call. A missing knob gives -1, which matches
        // neither expected place, so the test fails instead of crashing.
        auto knobX = [&] {
            auto* knob = toggle->findChild<QQuickItem*>(QStringLiteral("knob"));
            return knob ? knob->x() : -1.0;
        };
        QCOMPARE(toggle->width(), 52.0);
        QTRY_COMPARE(knobX(), 52.0 - 22 - 3); // dark system: knob at the right
        // The switch sits at the window's origin, so window coordinates are also its own; x 26 is
        // the middle of its 52.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(26, 14));
        // The click changes the mode before it returns, while the knob's place and the stored text
        // follow later and are polled.
        QCOMPARE(theme.themeMode(), ThemeController::Light);
        QTRY_COMPARE(knobX(), 3.0);
        QTRY_COMPARE(storedMode(), std::optional<QString>("light"));
    }
};

QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
