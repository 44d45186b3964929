#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One order of the catalogue sort menu: the key the query sends and the label the menu shows.
class VELMORA_APP_EXPORT SortChoice {
    Q_GADGET
    QML_VALUE_TYPE(sortChoice)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString key;
    QString label;
};

} // namespace velmora
