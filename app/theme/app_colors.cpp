/*
 * Holds the two fixed palettes and the blend between them. A caller that steps t from 0 to 1 gets
 * a gradual change of theme, with both ends exact.
 */
#include "theme/app_colors.h"

#include <array>

namespace velmora {

namespace {

QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

// Mixes each channel on its own, alpha included: from 0.2 to 0.6 at t = 0.25 gives 0.3.
QColor blend(const QColor& a, const QColor& b, double t) {
    auto mix = [t](float x, float y) { return x + (y - x) * static_cast<float>(t); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), mix(a.alphaF(), b.alphaF()));
}

} // namespace

AppColors AppColors::light() {
    // The values fill the members in declaration order, background first and warning last.
    // Reordering members in the class would recolour roles without a compile error.
    return AppColors{
        argb(0xFFFAFAFA), argb(0xFFFFFFFF), argb(0xFFF0F0F0), argb(0xFF141414), argb(0xFF757575),
        argb(0xFF9E9E9E), argb(0xFFE6E6E6), argb(0xFF2B57AE), argb(0xFF2B57AE), argb(0xFFFFFFFF),
        argb(0xFF1B7F4B), argb(0xFFC0392B), argb(0xFFB26B00),
    };
}

AppColors AppColors::dark() {
    return AppColors{
        argb(0xFF161616), argb(0xFF1F1F1F), argb(0xFF2A2A2A), argb(0xFFFCFCFC), argb(0xFFB3B3B3),
        argb(0xFF8A8A8A), argb(0xFF333333), argb(0xFF3C83CD), argb(0xFF2F6FB5), argb(0xFFFFFFFF),
        argb(0xFF2E9E63), argb(0xFFD9534F), argb(0xFFE0973A),
    };
}

AppColors AppColors::lerp(const AppColors& other, double t) const {
    // Out-of-range fractions stop at the nearer end. Returning the palette itself also keeps the
    // result equal under operator==, with no trip through float.
    if (t <= 0.0)
        return *this;
    if (t >= 1.0)
        return other;
    return AppColors{
        blend(background, other.background, t),
        blend(surface, other.surface, t),
        blend(surfaceAlt, other.surfaceAlt, t),
        blend(textPrimary, other.textPrimary, t),
        blend(textSecondary, other.textSecondary, t),
        blend(textMuted, other.textMuted, t),
        blend(border, other.border, t),
        blend(primary, other.primary, t),
        blend(primaryStrong, other.primaryStrong, t),
        blend(onPrimary, other.onPrimary, t),
        blend(success, other.success, t),
        blend(danger, other.danger, t),
        blend(warning, other.warning, t),
    };
}

} // namespace velmora
