#pragma once

#include "velmora_app.h"

// The object registry: shared services and screen controllers found by type.
//
// Lifetimes:
// - put(): the instance is permanent and lives for the whole process.
// - lazyPut(): the factory makes the instance at the first find(). That instance belongs to the
//   route that is current at that moment and is removed when that route leaves the navigation
//   stack. A re-creatable factory stays registered after that removal, so the next find() makes
//   and starts a fresh instance; a plain factory goes with its instance.
// - Registering a type that is registered already leaves the first registration in place.
// - find() of a type that is not registered throws RegistryError.
//
// C++ code: Registry::global().find<ProfileController>().
// QML: the Registry singleton, Registry.find("ProfileController") (see registry_qml.h).

#include "routes/controller.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace velmora {

class VELMORA_APP_EXPORT RegistryError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Key of one entry of the navigation stack; 0 means "no route".
using RouteKey = quint64;

class VELMORA_APP_EXPORT Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry();

    // The registry of the application.
    static Registry& global();

    // Registers an instance for the whole process and starts it. When the type is registered
    // already, the given instance is dropped unused and the registered one is returned.
    template <class T> T& put(std::unique_ptr<T> instance) {
        const std::type_index type(typeid(T));
        if (!m_entries.contains(type)) {
            Entry entry = makeEntry<T>();
            entry.permanent = true;
            m_entries.insert(type, std::move(entry));
            adopt<T>(m_entries[type], std::move(instance), 0);
        }
        return find<T>();
    }

    // Registers a factory that makes the instance at the first find().
    template <class T>
    void lazyPut(std::function<std::unique_ptr<T>()> factory, bool recreatable = false) {
        const std::type_index type(typeid(T));
        if (m_entries.contains(type))
            return;
        Entry entry = makeEntry<T>();
        entry.recreatable = recreatable;
        entry.factory = [factory = std::move(factory)]() -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory().release(), &Registry::destroy<T>);
        };
        m_entries.insert(type, std::move(entry));
    }

    template <class T> void lazyPut(bool recreatable = false) {
        lazyPut<T>([] { return std::make_unique<T>(); }, recreatable);
    }

    // The instance of T, made (and started) from its factory when it does not exist yet.
    template <class T> T& find() {
        return *static_cast<T*>(instanceOf(std::type_index(typeid(T)), typeName<T>()));
    }

    template <class T> bool isRegistered() const {
        return m_entries.contains(std::type_index(typeid(T)));
    }

    // Whether an instance of T exists (a registered factory that has not made one yet: false).
    template <class T> bool isCreated() const {
        auto it = m_entries.constFind(std::type_index(typeid(T)));
        return it != m_entries.cend() && it->instance;
    }

    // Lookups by the class name, for QML. Only QObject types are found by name.
    QObject* findByName(const QString& name);
    bool isRegisteredByName(const QString& name) const;

    // Route bookkeeping, driven by the navigator.
    void setCurrentRoute(RouteKey key) { m_currentRoute = key; }
    RouteKey currentRoute() const { return m_currentRoute; }
    void removeRoute(RouteKey key);

    // Drops every registration and instance; for tests.
    void clear();

private:
    struct Entry {
        QString name;
        std::function<std::shared_ptr<void>()> factory;
        std::function<QObject*(void*)> asQObject;
        std::function<Controller*(void*)> asController;
        std::shared_ptr<void> instance;
        bool permanent = false;
        bool recreatable = false;
        RouteKey owner = 0;
    };

    template <class T> static QString typeName() {
        if constexpr (std::is_base_of_v<QObject, T>) {
            const QString full = QString::fromLatin1(T::staticMetaObject.className());
            return full.mid(full.lastIndexOf(QLatin1Char(':')) + 1);
        } else {
            return QString::fromLatin1(typeid(T).name());
        }
    }

    template <class T> static void destroy(T* object) {
        if constexpr (std::is_base_of_v<QObject, T>) {
            // Later, not now: the object may be the one whose call led to its route's removal.
            if (object)
                object->deleteLater();
        } else {
            delete object;
        }
    }

    template <class T> static Entry makeEntry() {
        Entry entry;
        entry.name = typeName<T>();
        if constexpr (std::is_base_of_v<QObject, T>)
            entry.asQObject = [](void* p) -> QObject* { return static_cast<T*>(p); };
        else
            entry.asQObject = [](void*) -> QObject* { return nullptr; };
        entry.asController = [](void* p) -> Controller* {
            if constexpr (std::is_base_of_v<Controller, T>)
                return static_cast<T*>(p);
            else
                return nullptr;
        };
        return entry;
    }

    template <class T> void adopt(Entry& entry, std::unique_ptr<T> instance, RouteKey owner) {
        entry.instance = std::shared_ptr<T>(instance.release(), &Registry::destroy<T>);
        entry.owner = owner;
        const std::shared_ptr<void> keep = entry.instance;
        start(keep.get(), entry.asQObject, entry.asController);
    }

    void* instanceOf(std::type_index type, const QString& name);
    static void start(void* raw, std::function<QObject*(void*)> asQObject,
                      std::function<Controller*(void*)> asController);

    QHash<std::type_index, Entry> m_entries;
    RouteKey m_currentRoute = 0;
};

} // namespace velmora
