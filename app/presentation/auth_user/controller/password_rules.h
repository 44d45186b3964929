#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The new-password rules for the registration form's error line.
class VELMORA_APP_EXPORT PasswordRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // The first rule the password breaks, or "" when it is empty or meets them all.
    Q_INVOKABLE static QString pesan(const QString& password);
};

} // namespace velmora
