#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Keeps the window out of screen capture from the moment the screen that holds it is created to
// the moment it is destroyed, whatever the screen shows in between.
class VELMORA_APP_EXPORT CaptureGuardScope : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit CaptureGuardScope(QObject* parent = nullptr);
    ~CaptureGuardScope() override;

    void classBegin() override {}
    void componentComplete() override;

private:
    bool m_enabled = false;
};

} // namespace velmora
