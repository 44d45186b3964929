#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

namespace velmora {

// Base of the controllers that live in the object registry. The registry runs onInit once, right
// after it made or received the instance (without waiting for it), and onClose when the instance
// leaves the registry together with the route it belonged to.
class VELMORA_APP_EXPORT Controller : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool initialized READ initialized NOTIFY initializedChanged)

public:
    using QObject::QObject;

    // Runs once when the registry starts the controller; later callers may run it again to
    // reload (the caller may wait for it).
    virtual QCoro::Task<> onInit() { co_return; }
    virtual void onClose() {}

    bool initialized() const { return m_initialized; }

Q_SIGNALS:
    void initializedChanged();

private:
    friend class Registry;
    void markInitialized() {
        m_initialized = true;
        Q_EMIT initializedChanged();
    }

    bool m_initialized = false;
};

} // namespace velmora
