#include "shared/widget/widget_helpers.h"

#include "shared/widget/book_text.h"
#include "shared/widget/tinted_svg_provider.h"
#include "shared/widget/year_input.h"

#include <QDate>

#include <cmath>

namespace velmora {

WidgetHelpers* WidgetHelpers::create(QQmlEngine* engine, QJSEngine*) {
    TintedSvgProvider::installInto(engine);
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

QString WidgetHelpers::hargaTeks(const QString& priceTokens) {
    return velmora::hargaTeks(priceTokens);
}

QString WidgetHelpers::inisial(const QString& name) {
    return kategoriInisial(name);
}

QString WidgetHelpers::yearEdit(const QString& oldText, const QString& newText) {
    return applyYearEdit(oldText, newText, QDate::currentDate().year());
}

QColor WidgetHelpers::labelOn(const QColor& background) {
    // Relative luminance as the toolkit computes it: linearised sRGB channels.
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(background.redF()) +
                             0.7152 * linear(background.greenF()) +
                             0.0722 * linear(background.blueF());
    return luminance > 0.75 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace velmora
