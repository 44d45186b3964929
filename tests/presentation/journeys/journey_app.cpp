#include "journey_app.h"
#include "wait_task.h"

#include "api/api_client.h"
#include "presentation/splash/controller/splash_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"
#include "shared/widget/widget_helpers.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace velmora;

namespace {

void collect(QObject* object, const QString& name, QList<QObject*>& found) {
    if (!object)
        return;
    if (object->objectName() == name)
        found.append(object);
    for (QObject* child : object->children())
        collect(child, name, found);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->parent() != item)
                collect(child, name, found);
        }
    }
}

bool onScreen(QObject* object) {
    if (auto* item = qobject_cast<QQuickItem*>(object))
        return item->isVisible() && item->window();
    const QVariant visible = object->property("visible");
    return !visible.isValid() || visible.toBool();
}

void collectTexts(QQuickItem* item, QStringList& texts) {
    if (!item || !item->isVisible())
        return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts.append(text);
    }
    for (QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}

} // namespace

JourneyApp::JourneyApp(std::chrono::milliseconds gateTimeout) {
    QVERIFY2(m_service.listen(), "fake service did not start");
    apiClient().setBaseUrl(m_service.baseUrl());
    SharedPreferencesManager::useStores(
        std::make_shared<JsonPreferenceStore>(m_dir.filePath(QStringLiteral("prefs.json"))),
        std::make_shared<MemorySecureStore>());
    SplashController::setValidationTimeout(gateTimeout);
}

// The application runs once per process: what it registered for the whole run goes with it, so
// a test's next JourneyApp starts as a new process would (the start-up gate included).
JourneyApp::~JourneyApp() {
    m_window.reset();
    m_engine.reset();
    Registry::global().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void JourneyApp::storePrefs(const QList<QPair<QString, QVariant>>& entries) {
    waitTask(SharedPreferencesManager::writePrefs(entries));
}

QVariant JourneyApp::pref(const QString& key) {
    const std::optional<PrefValue> value = waitTask(SharedPreferencesManager::readPref(key));
    if (!value)
        return {};
    return std::visit([](const auto& v) { return QVariant::fromValue(v); }, *value);
}

bool JourneyApp::start(QSize size) {
    m_engine = std::make_unique<QQmlEngine>();
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(size);
    m_window->show();
    if (!velmora::appMain(*m_engine, *m_window))
        return false;
    return QTest::qWaitForWindowExposed(m_window.get());
}

bool JourneyApp::startOnHome(QSize size) {
    if (!start(size))
        return false;
    return QTest::qWaitFor([this] { return stack() == QStringList{QStringLiteral("/")}; }, 8000);
}

QString JourneyApp::route() const {
    return Navigator::global().currentRoute();
}

QStringList JourneyApp::stack() const {
    return Navigator::global().routeNames();
}

QObject* JourneyApp::find(const QString& objectName) const {
    QList<QObject*> found;
    collect(m_window->contentItem(), objectName, found);
    for (QObject* object : found) {
        if (onScreen(object))
            return object;
    }
    return nullptr;
}

QQuickItem* JourneyApp::item(const QString& objectName) const {
    return qobject_cast<QQuickItem*>(find(objectName));
}

namespace {

// A member clicks what the last frame showed: let the window draw once, so layouts that are
// still waiting for their polish have placed their items before a position is taken.
void settle(QQuickWindow& window) {
    if (!window.isExposed())
        return;
    QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
    window.update();
    drawn.wait(200);
}

// Whether a sheet, a dialog or a dim lies over this point of the window where the item is not part
// of it: a click there goes to the popup layer, as a sheet still sliding away takes the clicks
// under its dim. Tooltips do not count; a member clicks through them.
bool underPopup(QQuickWindow& window, QQuickItem* item, QPointF at) {
    for (QQuickItem* layer : window.contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay") || !layer->isVisible())
            continue;
        const QPointF local = layer->mapFromScene(at);
        QQuickItem* hit = layer->childAt(local.x(), local.y());
        if (!hit || hit == item || hit->isAncestorOf(item))
            continue;
        if (hit->parent() && hit->parent()->inherits("QQuickToolTip"))
            continue;
        return true;
    }
    return false;
}

} // namespace

std::optional<QPointF> JourneyApp::centreAtRest(QQuickItem* item) {
    QPointer<QQuickItem> target = item;
    if (!target)
        return std::nullopt;
    WidgetHelpers::ensureVisible(target); // the wait for rest below lets the scroll land
    const auto centreOf = [&target] {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    };
    // A member clicks what has come to rest on screen and is not under a popup: a sheet still
    // rising would take the click below its button, outside the sheet, and close it; one still
    // sliding away takes it under its dim.
    const QRectF window(QPointF(0, 0), QSizeF(m_window->size()));
    // Two frames without a move: a loaded machine can draw one frame of an animation twice.
    // One that a popup still covers when the wait is over cannot be clicked.
    QPointF centre = centreOf();
    int still = 0;
    bool covered = false;
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        settle(*m_window);
        if (!target || !target->isVisible())
            return std::nullopt;
        const QPointF now = centreOf();
        covered = underPopup(*m_window, target, now);
        still = now == centre && window.contains(now) && !covered ? still + 1 : 0;
        if (still == 2)
            break;
        centre = now;
    }
    if (covered)
        return std::nullopt;
    return centre;
}

bool JourneyApp::waitForFrame() {
    QSignalSpy drawn(m_window.get(), &QQuickWindow::frameSwapped);
    m_window->update();
    return drawn.wait(5000);
}

bool JourneyApp::click(const QString& objectName) {
    settle(*m_window);
    const std::optional<QPointF> centre = centreAtRest(item(objectName));
    if (!centre)
        return false;
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre->toPoint());
    return true;
}

namespace {

QQuickItem* visibleInput(QQuickItem* field) {
    auto* input = field->property("input").value<QQuickItem*>();
    return input ? input : field;
}

} // namespace

void JourneyApp::wheel(QQuickItem* item, int notches) {
    // Each event carries the time it is sent at: a view takes a turn that seems to come at the
    // same moment as the one before for a repeat and ignores it.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QWheelEvent event(at, m_window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(ulong(clock.elapsed()) + 1);
    QGuiApplication::sendEvent(m_window.get(), &event);
}

bool JourneyApp::type(const QString& objectName, const QString& text) {
    QQuickItem* field = item(objectName);
    if (!field)
        return false;
    QQuickItem* input = visibleInput(field);
    if (!input->isVisible() || !input->isEnabled())
        return false;
    settle(*m_window);
    const std::optional<QPointF> centre = centreAtRest(input);
    if (!centre)
        return false;
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre->toPoint());
    if (!input->hasActiveFocus())
        return false;
    QTest::keySequence(m_window.get(), QKeySequence::SelectAll);
    if (text.isEmpty())
        QTest::keyClick(m_window.get(), Qt::Key_Delete);
    else
        typeHere(text);
    return true;
}

QString JourneyApp::fieldText(const QString& objectName) const {
    QQuickItem* field = item(objectName);
    return field ? field->property("text").toString() : QStringLiteral("<missing>");
}

namespace {

// The entry of an open drop-down list that reads `text`, or nullptr.
QQuickItem* listEntry(QQuickItem* item, const QString& text) {
    if (!item || !item->isVisible())
        return nullptr;
    if (item->inherits("QQuickItemDelegate") && item->property("text").toString() == text)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = listEntry(child, text))
            return found;
    }
    return nullptr;
}

} // namespace

bool JourneyApp::choose(const QString& objectName, const QString& entry) {
    QPointer<QQuickItem> box = item(objectName);
    if (!box || !box->property("model").toStringList().contains(entry))
        return false;
    const auto picked = [&box, &entry] {
        return box && box->property("currentText").toString() == entry;
    };
    if (picked())
        return true;
    if (!click(objectName))
        return false;
    QQuickItem* row = nullptr;
    const bool listed = QTest::qWaitFor(
        [&] {
            row = listEntry(m_window->contentItem(), entry);
            return row != nullptr;
        },
        2000);
    const std::optional<QPointF> centre = listed ? centreAtRest(row) : std::nullopt;
    if (!centre) {
        pressKey(Qt::Key_Escape);
        return false;
    }
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre->toPoint());
    return QTest::qWaitFor(picked, 2000);
}

bool JourneyApp::enterLibraryCode(const QString& code) {
    if (!QTest::qWaitFor([this] { return item(QStringLiteral("kodeField")) != nullptr; }) ||
        !type(QStringLiteral("kodeField"), code) || !pressEnter(QStringLiteral("kodeField")))
        return false;
    return QTest::qWaitFor([this] { return route() == QStringLiteral("/auth-user"); });
}

bool JourneyApp::submitSignIn(const QString& username, const QString& password) {
    if (!QTest::qWaitFor([this] { return item(QStringLiteral("usernameField")) != nullptr; }))
        return false;
    return type(QStringLiteral("usernameField"), username) &&
           type(QStringLiteral("passwordField"), password) && click(QStringLiteral("masuk"));
}

void JourneyApp::typeHere(const QString& text) {
    for (const QChar c : text) {
        const int code = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : 0;
        QTest::sendKeyEvent(QTest::Click, m_window.get(), Qt::Key(code), QString(c),
                            Qt::NoModifier);
    }
}

bool JourneyApp::pressEnter(const QString& objectName) {
    QQuickItem* field = item(objectName);
    if (!field)
        return false;
    QQuickItem* input = visibleInput(field);
    if (!input->hasActiveFocus()) {
        const std::optional<QPointF> centre = centreAtRest(input);
        if (!centre)
            return false;
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre->toPoint());
        if (!input->hasActiveFocus())
            return false;
    }
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    return true;
}

void JourneyApp::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(m_window.get(), key, modifiers);
}

QString JourneyApp::focusedName() const {
    for (QQuickItem* item = m_window->activeFocusItem(); item; item = item->parentItem()) {
        const QString name = item->objectName();
        if (!name.isEmpty() && name != QLatin1String("input"))
            return name;
    }
    return {};
}

bool JourneyApp::inView(const QString& objectName) const {
    QQuickItem* target = item(objectName);
    if (!target)
        return false;
    QRectF visible = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    const QRectF wanted = visible;
    // Every clipping ancestor (a Flickable's view) cuts it down.
    for (QQuickItem* up = target->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            visible &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    visible &= QRectF(QPointF(0, 0), QSizeF(m_window->size()));
    return visible == wanted;
}

QStringList JourneyApp::visibleTexts() const {
    QStringList texts;
    collectTexts(m_window->contentItem(), texts);
    return texts;
}

QStringList JourneyApp::apiRequests() const {
    QStringList out;
    for (const FakeRequest& request : m_service.requests()) {
        if (request.path.startsWith(QStringLiteral("/asset/public/")))
            continue;
        out.append(QString::fromLatin1(request.method) + u' ' + request.path);
    }
    return out;
}

void JourneyApp::grab(const QString& fileName) {
    const QImage image = m_window->grabWindow();
    image.save(fileName);
}
