#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What the about screens show of the service: its web pages and the release date the start-up
// gate last heard of.
class VELMORA_APP_EXPORT AboutAppLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static QString kebijakanPrivasi();
    static QString syaratDanKetentuan();

    Q_INVOKABLE void bukaKebijakanPrivasi() const;
    Q_INVOKABLE void bukaSyaratDanKetentuan() const;
    // The macOS release's update date as the service wrote it; "-" while none is known.
    Q_INVOKABLE QString diupdateTanggal() const;
};

} // namespace velmora
