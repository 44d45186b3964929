#include "shared/widget/widget_helpers.h"

#include "api/api_path.h"
#include "shared/image/public_image_provider.h"
#include "shared/widget/book_text.h"
#include "shared/widget/katalog_filter.h"
#include "shared/widget/tinted_svg_provider.h"
#include "shared/widget/year_input.h"

#include <QDate>
#include <QVariantMap>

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

QVariantList WidgetHelpers::urutan() {
    QVariantList list;
    for (const auto& [key, label] : KatalogFilter::urutan())
        list.append(QVariantMap{{QStringLiteral("key"), key}, {QStringLiteral("label"), label}});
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

} // namespace velmora
