/*
 * Picks readable and repeatable colours: black or white by relative luminance and contrast, and a
 * palette entry by hashing a name.
 */
#include "theme/color_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

// Undoes the sRGB gamma, since luminance weights apply to linear light only.
double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& color) {
    const QColor c = color.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Symmetric in its arguments and at least 1; black against white gives 1.05 / 0.05 = 21.
double contrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

constexpr std::array<QRgb, 8> kCategoryPalette{
    0xFFB4157A, 0xFF12695C, 0xFF5B3A9B, 0xFF23407A, 0xFFB32020, 0xFF1F7A46, 0xFF8A4B12, 0xFF34606B,
};

} // namespace

QColor calculateLuminance(const QColor& background) {
    return relativeLuminance(background) > 0.75 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor standingOutFrom(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The worse of the two contrasts counts, so a colour that vanishes against one neighbour
    // cannot win; ties go to black.
    const double black = std::min(contrastRatio(0.0, a), contrastRatio(0.0, b));
    const double white = std::min(contrastRatio(1.0, a), contrastRatio(1.0, b));
    return black >= white ? QColor(Qt::black) : QColor(Qt::white);
}

QColor KategoriWarna::dari(const QString& nama) {
    const QString key = nama.trimmed().toLower();
    if (key.isEmpty())
        return QColor::fromRgba(kCategoryPalette[0]);
    // The hash uses no random seed, so a name keeps its colour between runs. Unsigned
    // multiplication wraps, and the remainder picks entry 0 to 7.
    quint32 hash = 0x811C9DC5u;
    for (const QChar unit : key) {
        hash ^= unit.unicode();
        hash *= 16777619u;
    }
    return QColor::fromRgba(kCategoryPalette[hash % kCategoryPalette.size()]);
}

} // namespace velmora
