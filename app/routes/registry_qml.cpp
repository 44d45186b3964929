/*
 * Passes QML lookups by name to the global registry and turns RegistryError into a JavaScript
 * error, so that no such C++ exception reaches the QML engine.
 */
#include "routes/registry_qml.h"

#include "routes/registry.h"

#include <QJSEngine>

namespace velmora {

QObject* RegistryQml::find(const QString& typeName) {
    try {
        return Registry::global().findByName(typeName);
    } catch (const RegistryError& e) {
        if (QJSEngine* engine = qjsEngine(this))
            engine->throwError(QString::fromUtf8(e.what()));
        return nullptr;
    }
}

bool RegistryQml::isRegistered(const QString& typeName) const {
    return Registry::global().isRegisteredByName(typeName);
}

} // namespace velmora
