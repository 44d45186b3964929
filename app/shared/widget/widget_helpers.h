#pragma once

#include "velmora_app.h"

#include "shared/widget/sort_choice.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace velmora {

// Small pure rules of the shared widgets, for the QML side.
class VELMORA_APP_EXPORT WidgetHelpers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<velmora::SortChoice> urutan READ urutan CONSTANT)

public:
    // Also makes the tinted-icon images available to the engine.
    static WidgetHelpers* create(QQmlEngine* engine, QJSEngine*);

    // Address of a bundled vector image drawn in one colour (see TintedSvgProvider).
    Q_INVOKABLE QString tinted(const QString& resourcePath, const QColor& color);

    // The catalogue sort table, and one key's label.
    static QList<SortChoice> urutan();
    Q_INVOKABLE static QString labelUrut(const QString& key);

    // Address of a public asset (covers, logos); empty for an empty id.
    Q_INVOKABLE static QString publicAsset(const QString& id);

    // The theme's primary container colour, near tone 90 of the seed's hue in the light theme
    // and tone 30 in the dark one (an approximation of the tonal palette).
    Q_INVOKABLE static QColor primaryContainer(const QColor& seed, bool dark);

    Q_INVOKABLE static QString hargaTeks(const QString& priceTokens);
    Q_INVOKABLE static QString inisial(const QString& name);
    Q_INVOKABLE static QString yearEdit(const QString& oldText, const QString& newText);
    // The text with "&", "<", ">" and quotes escaped, to stand as plain words inside styled text.
    Q_INVOKABLE static QString escaped(const QString& text) { return text.toHtmlEscaped(); }
    // True when the text holds something other than white space.
    Q_INVOKABLE static bool isNotBlank(const QString& text) { return !text.trimmed().isEmpty(); }

    // Scrolls every enclosing Flickable up and down, and across where its content is wider (a
    // row of covers), so that the item (and `margin` around it) is in view; used for focused
    // controls and for error boxes that appear. False when nothing scrolls.
    Q_INVOKABLE static bool ensureVisible(QQuickItem* item, qreal margin = 16);

    // Writes a property as an item's own change does (a text input's edit, say): a binding on it
    // stays and still wins when what it reads changes. An assignment in QML would remove it.
    Q_INVOKABLE static void assign(QObject* object, const QString& property, const QVariant& value);

private:
    // Made only through create(), so that the engine gets its icon images.
    explicit WidgetHelpers(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace velmora
