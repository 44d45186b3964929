#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The asset addresses for views: Image { source: ApiPath.publicAsset(book.assetSampulId) }.
// An absent or empty id gives an empty address, so the image shows nothing instead of asking
// the service for "/asset/public/".
class VELMORA_APP_EXPORT ApiPathQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApiPath)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString publicAsset(const QString& id) const;
    Q_INVOKABLE QString asset(const QString& id) const;
    Q_INVOKABLE QString bookSample(const QString& bookId) const;
};
