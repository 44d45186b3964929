/*
 * Shows one QML file at a time in a real QQuickWindow and gathers load errors and engine warnings
 * in one list. The constructor prepares the stores and the engine, which all loads share; load()
 * then replaces the window, and resize(), waitForFrame() and maybeSave() work on the current one.
 * waitForFrame() needs a window, so load() must come first. Each new load drops the previous
 * window together with its root item, while the warnings keep adding up.
 */
#include "gallery_fixture.h"

#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"
#include "shared/layout/responsive_helper.h"

#include <QCoro/QCoroQml>
#include <QDir>
#include <QQmlComponent>
#include <QQmlError>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;

QString testQmlDir() {
    return QStringLiteral(VELMORA_TEST_QML_DIR);
}

QmlFixture::QmlFixture() {
    QCoro::Qml::registerTypes();
    // The theme switch of a page writes its preference: keep it out of the user's settings.
    SharedPreferencesManager::useStores(
        std::make_shared<JsonPreferenceStore>(m_prefsDir.filePath(QStringLiteral("prefs.json"))),
        std::make_shared<MemorySecureStore>());
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_engine.setOutputWarningsToStandardError(true);
    QObject::connect(&m_engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& e : errors)
            m_warnings << e.toString();
    });
}

QmlFixture::~QmlFixture() {
    // The window goes first, while m_warnings still exists: members are destroyed in reverse
    // order, so without this the list would be gone before the items that may still raise
    // warnings.
    m_window.reset();
}

QQuickItem* QmlFixture::load(const QString& file, QSize size, const QVariantMap& properties) {
    m_root = nullptr;
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(size);
    // The helper learns the window and its size before the component is created, so bindings that
    // ask it start out with the requested size.
    ResponsiveHelper::instance()->trackWindow(m_window.get());
    ResponsiveHelper::instance()->setWindowSize(QSizeF(size));
    QQmlComponent component(&m_engine, QUrl::fromLocalFile(QDir(testQmlDir()).filePath(file)));
    if (component.isError()) {
        m_warnings << component.errorString();
        return nullptr;
    }
    QObject* object = component.createWithInitialProperties(properties);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        m_warnings << component.errorString();
        // The caller owns what the component creates. A root that is not a QQuickItem is deleted
        // here; when creation failed the pointer is null and the delete does nothing.
        delete object;
        return nullptr;
    }
    // The QObject parent makes the window delete the item; the visual parent on the next line is
    // what puts it in the scene. Neither implies the other.
    item->setParent(m_window.get());
    item->setParentItem(m_window->contentItem());
    item->setSize(size);
    m_root = item;
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()) || !waitForFrame())
        m_warnings << QStringLiteral("the window drew no frame");
    return item;
}

bool QmlFixture::resize(QSize size) {
    if (!m_window)
        return false;
    m_window->resize(size);
    // The platform reports the new size later; the helper hears of it from the window.
    if (!QTest::qWaitFor([&] { return m_window->size() == size; }))
        return false;
    if (m_root)
        m_root->setSize(size);
    return waitForFrame();
}

bool QmlFixture::waitForFrame() {
    // The spy exists before the update is requested, so the swap cannot slip past it. Without a
    // frame in 5 seconds the result is false.
    QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
    m_window->update();
    return swapped.wait(5000);
}

void QmlFixture::maybeSave(const QString& name) {
    const QByteArray dir = qgetenv("VELMORA_GALLERY_PNG");
    if (dir.isEmpty() || !m_window)
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    m_window->grabWindow().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
}
