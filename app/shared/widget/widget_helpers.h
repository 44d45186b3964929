#pragma once

#include "velmora_app.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmora {

// Small pure rules of the shared widgets, for the QML side.
class VELMORA_APP_EXPORT WidgetHelpers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // Also makes the tinted-icon images available to the engine.
    static WidgetHelpers* create(QQmlEngine* engine, QJSEngine*);

    // Address of a bundled vector image drawn in one colour (see TintedSvgProvider).
    Q_INVOKABLE static QString tinted(const QString& resourcePath, const QColor& color);

    Q_INVOKABLE static QString hargaTeks(const QString& priceTokens);
    Q_INVOKABLE static QString inisial(const QString& name);
    Q_INVOKABLE static QString yearEdit(const QString& oldText, const QString& newText);
    // Black when the colour's relative luminance is above 0.75, else white.
    Q_INVOKABLE static QColor labelOn(const QColor& background);
    // True when the text holds something other than white space.
    Q_INVOKABLE static bool isNotBlank(const QString& text) { return !text.trimmed().isEmpty(); }
};

} // namespace velmora
