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

// Scrolls one Flickable (not public API: driven through its properties) so that the item's
// rows [top, bottom] of its content are in view, within the room its margins give.
bool revealIn(QQuickItem* flick, QQuickItem* item, qreal margin) {
    auto* content = flick->property("contentItem").value<QQuickItem*>();
    if (!content)
        return false;
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y() - margin;
    const qreal bottom = top + item->height() + 2 * margin;
    const qreal viewY = flick->property("contentY").toReal();
    const qreal viewH = flick->height();
    const qreal minY = flick->property("originY").toReal() - flick->property("topMargin").toReal();
    const qreal maxY = qMax(minY, minY + flick->property("topMargin").toReal() +
                                      flick->property("contentHeight").toReal() +
                                      flick->property("bottomMargin").toReal() - viewH);
    qreal target = viewY;
    if (bottom > viewY + viewH)
        target = bottom - viewH;
    if (top < target)
        target = top;
    target = qBound(minY, target, maxY);
    if (qFuzzyCompare(target + 1, viewY + 1))
        return false;
    flick->setProperty("contentY", target);
    return true;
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
