/*
 * Makes, starts and drops shared objects keyed by C++ type. Lookups by name end in the same
 * instanceOf() as lookups by type: it runs the factory when there is no instance yet, stores the
 * result under the current route and starts it. removeRoute() later drops what that route owns.
 * Factories and controller hooks may call back into the registry, so no iterator into m_entries is
 * used across such a call.
 */
#include "routes/registry.h"

#include "utils/detached_task.h"
#include "utils/while_alive.h"

#include <QDebug>
#include <QQmlEngine>

namespace velmora {

Registry::~Registry() = default;

Registry& Registry::global() {
    static Registry registry;
    return registry;
}

void* Registry::instanceOf(std::type_index type, const QString& name) {
    auto it = m_entries.find(type);
    if (it == m_entries.end()) {
        qDebug().noquote() << "Registry: no registration for" << name;
        throw RegistryError(QStringLiteral("%1 is not registered").arg(name).toStdString());
    }
    if (it->instance)
        return it->instance.get();

    // Noted before the factory runs, so the instance belongs to the route that asked even if the
    // factory changes the current one.
    const RouteKey owner = m_currentRoute;
    const auto factory = it->factory;
    std::shared_ptr<void> made = factory();
    // The constructor may have used the registry; look the entry up again.
    it = m_entries.find(type);
    if (it == m_entries.end())
        throw RegistryError(
            QStringLiteral("%1 was removed while it was made").arg(name).toStdString());
    // A nested lookup has already made and started one; it wins, and `made` goes through its
    // deleter.
    if (it->instance)
        return it->instance.get();
    // Stored before start(), so an onInit() that looks up its own type gets this instance instead
    // of making a second.
    it->instance = made;
    it->owner = owner;
    start(made.get(), it->asQObject, it->asController);
    return made.get();
}

void Registry::start(void* raw, std::function<QObject*(void*)> asQObject,
                     std::function<Controller*(void*)> asController) {
    if (QObject* object = asQObject(raw))
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    if (Controller* controller = asController(raw)) {
        startDetached(controller->onInit(), "Controller start");
        controller->markInitialized();
    }
}

QObject* Registry::findByName(const QString& name) {
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->name != name || !it->asQObject)
            continue;
        // Copied out of the entry, since instanceOf() may run a factory that changes m_entries and
        // invalidates `it`.
        const std::type_index type = it.key();
        const auto asQObject = it->asQObject;
        if (QObject* object = asQObject(instanceOf(type, name)))
            return object;
        break;
    }
    qDebug().noquote() << "Registry: no registration for" << name;
    throw RegistryError(QStringLiteral("%1 is not registered").arg(name).toStdString());
}

bool Registry::isRegisteredByName(const QString& name) const {
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return true;
    }
    return false;
}

void Registry::removeRoute(RouteKey key) {
    // 0 is also the owner of instances made while no route was current; they must stay.
    if (key == 0)
        return;
    // Collect first: onClose may look things up.
    QList<std::shared_ptr<void>> dropped;
    QList<Controller*> closing;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->instance && !it->permanent && it->owner == key) {
            if (Controller* controller = it->asController(it->instance.get()))
                closing.append(controller);
            // Keeps the object alive until the onClose() calls below are done.
            dropped.append(std::move(it->instance));
            it->instance.reset();
            it->owner = 0;
            if (!it->recreatable) {
                it = m_entries.erase(it);
                continue;
            }
        }
        ++it;
    }
    for (Controller* controller : closing) {
        // Deleted later; its steps in progress stop at their next wait from now on.
        retire(controller);
        controller->onClose();
    }
    dropped.clear();
}

void Registry::clear() {
    QHash<std::type_index, Entry> old;
    // Swapped out first, so a destructor that uses the registry meets an empty table, not one
    // being torn down. onClose() is not called here.
    old.swap(m_entries);
    old.clear();
    m_currentRoute = 0;
}

} // namespace velmora
