#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace velmora {

// Where the keyboard focus goes back to when a modal popup closes: the item that held it when
// the popup opened, or, when that item went with a popup of its own (an entry of a menu that
// closed as it opened a dialog), the control that popup belongs to. QML: FocusReturn.target(item).
class VELMORA_APP_EXPORT FocusReturn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The item to give the focus back to, or null when none can take it.
    Q_INVOKABLE static QQuickItem* target(QQuickItem* held);
};

} // namespace velmora
