/*
 * Turns route names into pages on screen over a stack of entries, each holding a key, a page and
 * the result its opener may wait for. Opening goes through resolve(), enter() and buildPage().
 * Closing goes through popTop(), which leaves the page below hidden until settle() shows it. The
 * key ties an entry to its registry instances and lets buildPage() find it again after a binding
 * or page has itself navigated.
 */
#include "routes/navigator.h"

#include "routes/popups.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace velmora {

namespace {

// Popups (dialogs, sheets, menus) show in the window's overlay, outside their page: close
// those of a page that leaves the screen, or they would stay over the next one.
void closePopups(QQuickItem* page) {
    const QList<QObject*> open = popups::popupsOf(page);
    for (QObject* popup : open) {
        if (popups::isVisible(popup))
            popups::close(popup);
    }
}

} // namespace

// An invisible item can keep the keyboard focus in Qt Quick, so hiding is not enough: cover() also
// notes the focused item and disables the page.
void Navigator::hidePage(QQuickItem* page) {
    closePopups(page);
    m_keys.cover(page);
    page->setVisible(false);
}

Navigator::Navigator(Registry& registry, QList<RouteEntry> routes, QObject* parent)
    : QObject(parent), m_registry(registry) {
    for (RouteEntry& route : routes)
        m_routes.insert(route.name, std::move(route));
}

Navigator::~Navigator() {
    for (StackEntry& entry : m_stack) {
        if (entry.page)
            delete entry.page.data();
        entry.result.complete(QVariant()); // lets waiting callers end
    }
    // Components still listed belong to a living engine, since attach() empties the table when
    // their engine is destroyed.
    qDeleteAll(m_components);
}

namespace {
Navigator::RouteTable& routeTable() {
    // Local to the function so that a static initialiser in another source file can call
    // useRouteTable() before this file's own statics exist.
    static Navigator::RouteTable table;
    return table;
}
} // namespace

bool Navigator::useRouteTable(RouteTable table) {
    routeTable() = std::move(table);
    return true;
}

Navigator& Navigator::global() {
    static Navigator* navigator =
        new Navigator(Registry::global(), routeTable() ? routeTable()() : QList<RouteEntry>());
    return *navigator;
}

void Navigator::attach(QQmlEngine* engine, QQuickItem* host) {
    if (engine != m_engine) {
        // Compiled pages belong to the engine that made them (they go with it): another engine,
        // as a second run of the app in one process has, compiles its own.
        m_components.clear();
        if (engine) {
            connect(engine, &QObject::destroyed, this, [this, engine] {
                // An engine replaced earlier may die later; its end must not clear the components
                // of the one now attached.
                if (m_engine != engine)
                    return;
                m_engine = nullptr;
                m_components.clear();
            });
        }
    }
    m_engine = engine;
    m_host = host;
    if (host) {
        connect(host, &QQuickItem::widthChanged, this, &Navigator::fitPages);
        connect(host, &QQuickItem::heightChanged, this, &Navigator::fitPages);
    }
}

// Guards are asked in order and the first redirect wins: with none from the first and "/b" from
// the second, the entry of "/b" is returned. The target's own guards are not asked, so two routes
// that redirect to each other cannot loop. The pointer stays valid because m_routes is filled only
// in the constructor.
const RouteEntry* Navigator::resolve(const QString& name) const {
    auto it = m_routes.constFind(name);
    if (it == m_routes.cend()) {
        qDebug().noquote() << "Navigator: no route named" << name;
        return nullptr;
    }
    for (const auto& guard : it->guards) {
        if (const std::optional<QString> target = guard->redirect(name)) {
            auto redirected = m_routes.constFind(*target);
            if (redirected == m_routes.cend()) {
                qDebug().noquote()
                    << "Navigator: guard of" << name << "redirects to unknown route" << *target;
                return nullptr;
            }
            return &*redirected;
        }
    }
    return &*it;
}

QCoro::Task<QVariant> Navigator::toNamed(const QString& name, const QVariant& arguments) {
    if (!m_stack.isEmpty() && m_stack.last().name == name)
        co_return QVariant();
    const RouteEntry* route = resolve(name);
    if (!route)
        co_return QVariant();
    // The page is built before the task first waits; the result completes when popTop() or the
    // destructor ends the entry.
    const RouteResult result = enter(*route, arguments);
    co_return co_await result;
}

void Navigator::offAllNamed(const QString& name, const QVariant& arguments) {
    const RouteEntry* route = resolve(name);
    if (!route)
        return;
    // The name is resolved before this, so an unknown one leaves the stack as it was.
    dropAll();
    enter(*route, arguments);
}

void Navigator::offNamed(const QString& name, const QVariant& arguments) {
    const RouteEntry* route = resolve(name);
    if (!route)
        return;
    // From [A, B], offNamed(C) gives [A, C]; A stays hidden throughout because settle() is not
    // called.
    if (!m_stack.isEmpty())
        popTop(QVariant());
    enter(*route, arguments);
}

void Navigator::back(const QVariant& result) {
    if (m_stack.size() <= 1) {
        qDebug() << "Navigator: nothing to go back to";
        return;
    }
    popTop(result);
    settle();
}

// The bottom route stays even if the test rejects it. From [A, B, C] with a test that accepts A, C
// and B are popped, then A is shown and the signal is sent once.
void Navigator::until(const std::function<bool(const QString&)>& test) {
    bool changed = false;
    while (m_stack.size() > 1 && !test(m_stack.last().name)) {
        popTop(QVariant());
        changed = true;
    }
    if (changed)
        settle();
}

QString Navigator::currentRoute() const {
    return m_stack.isEmpty() ? QString() : m_stack.last().name;
}

QVariant Navigator::arguments() const {
    return m_stack.isEmpty() ? QVariant() : m_stack.last().arguments;
}

QStringList Navigator::tableNames() const {
    QStringList names = m_routes.keys();
    names.sort();
    return names;
}

QStringList Navigator::routeNames() const {
    QStringList names;
    for (const StackEntry& entry : m_stack)
        names.append(entry.name);
    return names;
}

QQuickItem* Navigator::currentPage() const {
    return m_stack.isEmpty() ? nullptr : m_stack.last().page.data();
}

RouteResult Navigator::enter(const RouteEntry& route, const QVariant& arguments) {
    StackEntry entry;
    // Keys start at 1, which leaves 0 for popTop() to report an empty stack.
    entry.key = ++m_nextKey;
    entry.name = route.name;
    entry.arguments = arguments;
    const RouteKey key = entry.key;
    const RouteResult result = entry.result;
    if (!m_stack.isEmpty() && m_stack.last().page)
        hidePage(m_stack.last().page);
    m_stack.append(std::move(entry));
    m_registry.setCurrentRoute(key);

    if (route.binding) {
        try {
            route.binding->dependencies();
        } catch (const std::exception& e) {
            qWarning().noquote() << "Navigator: binding of" << route.name << "failed:" << e.what();
        }
    }
    buildPage(key, route, arguments);
    Q_EMIT currentRouteChanged();
    return result;
}

void Navigator::buildPage(RouteKey key, const RouteEntry& route, const QVariant& arguments) {
    if (!m_engine || !m_host)
        return;
    QQmlComponent* pageComponent = component(route.page);
    if (!pageComponent)
        return;
    QObject* object = pageComponent->beginCreate(m_engine->rootContext());
    if (!object) {
        qWarning().noquote() << "Navigator: page of" << route.name
                             << "failed:" << pageComponent->errorString();
        return;
    }
    auto* page = qobject_cast<QQuickItem*>(object);
    if (page) {
        const QMetaObject* meta = page->metaObject();
        // setProperty() on an undeclared name would add a dynamic property, so the declaration is
        // checked first.
        if (meta->indexOfProperty("routeName") >= 0)
            page->setProperty("routeName", route.name);
        if (meta->indexOfProperty("routeArguments") >= 0)
            page->setProperty("routeArguments", arguments);
        page->setParentItem(m_host);
        page->setParent(m_host); // goes with the window at exit
        page->setSize(m_host->size());
    }
    pageComponent->completeCreate();
    if (!page) {
        qWarning().noquote() << "Navigator: page of" << route.name << "is not an Item";
        delete object;
        return;
    }
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    // The page may have navigated while it was built; keep it only if its route is still here.
    for (StackEntry& entry : m_stack) {
        if (entry.key == key) {
            entry.page = page;
            // If the page with key 7 opened route 8 while completing, 8 is on top, and its enter()
            // found no page to hide for 7. So 7 is hidden and covered here.
            const bool top = &entry == &m_stack.last();
            page->setVisible(top);
            if (top)
                m_keys.show(page);
            else
                m_keys.cover(page);
            return;
        }
    }
    page->setVisible(false);
    page->setParentItem(nullptr);
    page->deleteLater();
}

// Needs a non-empty stack, which the callers check. The result completes last, when the route has
// left both the stack and the registry.
void Navigator::popTop(const QVariant& result) {
    StackEntry entry = m_stack.takeLast();
    // The page goes first (deleted before the controllers it shows), later rather than now:
    // the call that led here may come from that very page.
    if (entry.page) {
        hidePage(entry.page);
        // Must follow hidePage(), whose cover() may store the focused item under the page's
        // address; drop() removes that record before the page goes.
        m_keys.drop(entry.page);
        entry.page->setParentItem(nullptr);
        entry.page->deleteLater();
    }
    m_registry.setCurrentRoute(m_stack.isEmpty() ? 0 : m_stack.last().key);
    m_registry.removeRoute(entry.key);
    entry.result.complete(result);
}

void Navigator::dropAll() {
    while (!m_stack.isEmpty())
        popTop(QVariant());
}

void Navigator::settle() {
    if (!m_stack.isEmpty()) {
        m_registry.setCurrentRoute(m_stack.last().key);
        if (QQuickItem* page = m_stack.last().page) {
            // Made visible before show(), which gives the focus back to the remembered item only
            // if that item is visible.
            page->setVisible(true);
            m_keys.show(page);
        }
    }
    Q_EMIT currentRouteChanged();
}

QQmlComponent* Navigator::component(const QUrl& url) {
    if (QQmlComponent* cached = m_components.value(url))
        return cached;
    auto* made = new QQmlComponent(m_engine, url, QQmlComponent::PreferSynchronous, m_engine);
    // A failed component is not cached, so the next entry of the route tries to load it again.
    if (made->isError()) {
        qWarning().noquote() << "Navigator: cannot load" << url.toString() << made->errorString();
        delete made;
        return nullptr;
    }
    m_components.insert(url, made);
    return made;
}

void Navigator::fitPages() {
    if (!m_host)
        return;
    // Covered pages are resized too, so they already fit when they come back on top.
    for (StackEntry& entry : m_stack) {
        if (entry.page)
            entry.page->setSize(m_host->size());
    }
}

} // namespace velmora
