#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroQmlTask>

namespace velmora {

// The promotions screen's pull-to-refresh: the library context loads again (IndexController's
// onInit alone, not the member's profile); the task ends with that run.
class VELMORA_APP_EXPORT HighlightReload : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE QCoro::QmlTask run();
};

} // namespace velmora
