#include "shared/widget/widget_helpers.h"

#include "api/api_path.h"
#include "routes/popups.h"
#include "shared/image/public_image_provider.h"
#include "shared/widget/book_text.h"
#include "shared/widget/katalog_filter.h"
#include "shared/widget/tinted_svg_provider.h"
#include "shared/widget/year_input.h"

#include <QDate>
#include <QQuickItem>

namespace velmora {

WidgetHelpers* WidgetHelpers::create(QQmlEngine* engine, QJSEngine*) {
    TintedSvgProvider::installInto(engine);
    PublicImageProvider::installInto(engine);
    return new WidgetHelpers;
}

QString WidgetHelpers::tinted(const QString& resourcePath, const QColor& color) {
    QString path = resourcePath;
    if (path.startsWith(QLatin1String("qrc:/")))
        path = path.mid(5);
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return QStringLiteral("image://%1/%2/%3")
        .arg(QLatin1String(TintedSvgProvider::name), color.name(QColor::HexArgb).mid(1), path);
}

QList<SortChoice> WidgetHelpers::urutan() {
    QList<SortChoice> list;
    for (const auto& [key, label] : KatalogFilter::urutan())
        list.append({key, label});
    return list;
}

QString WidgetHelpers::labelUrut(const QString& key) {
    return KatalogFilter::labelUrut(key);
}

QString WidgetHelpers::publicAsset(const QString& id) {
    return id.isEmpty() ? QString() : APIPath::publicAsset(id);
}

QColor WidgetHelpers::primaryContainer(const QColor& seed, bool dark) {
    const QColor hsl = seed.toHsl();
    return QColor::fromHslF(qMax(0.0f, hsl.hslHueF()), qMin(1.0f, hsl.hslSaturationF()),
                            dark ? 0.25f : 0.91f);
}

QString WidgetHelpers::hargaTeks(const QString& priceTokens) {
    return velmora::hargaTeks(priceTokens);
}

QString WidgetHelpers::inisial(const QString& name) {
    return kategoriInisial(name);
}

QString WidgetHelpers::yearEdit(const QString& oldText, const QString& newText) {
    return applyYearEdit(oldText, newText, QDate::currentDate().year());
}

namespace {

// The names of a Flickable's properties along one axis (it is not public API: driven through
// its properties).
struct ScrollAxis {
    const char* position;
    const char* origin;
    const char* leadMargin;
    const char* trailMargin;
    const char* extent;
};
constexpr ScrollAxis kVertical{"contentY", "originY", "topMargin", "bottomMargin", "contentHeight"};
constexpr ScrollAxis kHorizontal{"contentX", "originX", "leftMargin", "rightMargin",
                                 "contentWidth"};

// Scrolls the Flickable along one axis so that [start, end] of its content is in view, within
// the room its margins give. Whether it moved.
bool revealAlong(QQuickItem* flick, const ScrollAxis& axis, qreal start, qreal end, qreal view) {
    const qreal at = flick->property(axis.position).toReal();
    const qreal lead = flick->property(axis.leadMargin).toReal();
    const qreal minAt = flick->property(axis.origin).toReal() - lead;
    const qreal maxAt = qMax(minAt, minAt + lead + flick->property(axis.extent).toReal() +
                                        flick->property(axis.trailMargin).toReal() - view);
    qreal target = at;
    if (end > at + view)
        target = end - view;
    if (start < target)
        target = start;
    target = qBound(minAt, target, maxAt);
    if (qFuzzyCompare(target + 1, at + 1))
        return false;
    flick->setProperty(axis.position, target);
    return true;
}

// Scrolls one Flickable so that the item (and `margin` around it) is in view: up and down, and
// across when its content is wider than it (a row of covers).
bool revealIn(QQuickItem* flick, QQuickItem* item, qreal margin) {
    auto* content = flick->property("contentItem").value<QQuickItem*>();
    if (!content)
        return false;
    const QPointF topLeft = item->mapToItem(content, QPointF(0, 0));
    bool moved = revealAlong(flick, kVertical, topLeft.y() - margin,
                             topLeft.y() + item->height() + margin, flick->height());
    // Flickable::flickableDirection: automatic (0), or horizontal (1) in its flags.
    const int direction = flick->property("flickableDirection").toInt();
    const bool across = direction == 0
                            ? flick->property("contentWidth").toReal() > flick->width() + 0.5
                            : (direction & 1) != 0;
    if (across)
        moved = revealAlong(flick, kHorizontal, topLeft.x() - margin,
                            topLeft.x() + item->width() + margin, flick->width()) ||
                moved;
    return moved;
}

} // namespace

bool WidgetHelpers::ensureVisible(QQuickItem* item, qreal margin) {
    if (!item)
        return false;
    // Every scrolling view around it: a form's field inside a sheet's list inside a page.
    bool scrolled = false;
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (popups::isFlickable(up))
            scrolled = revealIn(up, item, margin) || scrolled;
    }
    return scrolled;
}

void WidgetHelpers::assign(QObject* object, const QString& property, const QVariant& value) {
    if (object)
        object->setProperty(property.toUtf8().constData(), value);
}

} // namespace velmora
