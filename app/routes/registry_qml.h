#pragma once

#include "velmora_app.h"

#include "routes/registry.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// QML face of the object registry: a page gets its controller with
//     readonly property ProfileController controller: Registry.find("ProfileController")
// find() makes the instance from its factory when needed (it then belongs to the current route)
// and throws a JavaScript error for a type that is not registered.
class VELMORA_APP_EXPORT RegistryQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Registry)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QObject* find(const QString& typeName);
    Q_INVOKABLE bool isRegistered(const QString& typeName) const;
};

// The create() of a process-wide QML singleton: the registered instance, registered here first
// when nothing did (a test without the start-up bindings). QML never deletes it.
template <class T> T* registeredSingleton() {
    Registry& registry = Registry::global();
    T* instance =
        registry.isRegistered<T>() ? &registry.find<T>() : &registry.put(std::make_unique<T>());
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

} // namespace velmora
