#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One language the catalogue filter offers: the id the query sends and the label the list shows.
class VELMORA_APP_EXPORT LanguageChoice {
    Q_GADGET
    QML_VALUE_TYPE(languageChoice)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString id;
    QString label;

    friend bool operator==(const LanguageChoice&, const LanguageChoice&) = default;
};

} // namespace velmora
