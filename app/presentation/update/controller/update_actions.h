#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace velmora {

// What the update screen's two buttons do; the screen has no controller of its own.
class VELMORA_APP_EXPORT UpdateActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Opens the service's download page in the browser; the screen stays.
    Q_INVOKABLE void perbaruiSekarang();
    // Goes on with the running release: to the shell when signed in, else the library selection.
    Q_INVOKABLE void perbaruiNanti();
};

} // namespace velmora
