/*
 * Supplies QML with a set of colours under the name AppColors, each with a light and a dark value.
 * Every colour getter hands its pair to pick(), which reads the dark flag at that moment, so no
 * colour is cached. The properties share one notify signal, so a single change of the flag makes
 * the bindings read all the colours again.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Temporary stand-in for the theme's colour roles until the theme lands.
class StubAppColors : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppColors)
    QML_SINGLETON
    Q_PROPERTY(bool dark MEMBER dark NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor surfaceAlt READ surfaceAlt NOTIFY changed)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor primaryStrong READ primaryStrong NOTIFY changed)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY changed)
    Q_PROPERTY(QColor success READ success NOTIFY changed)
    Q_PROPERTY(QColor danger READ danger NOTIFY changed)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed)
public:
    using QObject::QObject;
    // Writing the property emits changed() when the value differs. Assigning this field from C++
    // emits nothing, and bindings then keep the old colours.
    bool dark = false;
    // Both values are 0xAARRGGBB, and fromRgba keeps the alpha byte, so a new colour needs its
    // leading FF to be opaque.
    QColor pick(QRgb l, QRgb d) const { return QColor::fromRgba(dark ? d : l); }
    QColor background() const { return pick(0xFFFAFAFA, 0xFF161616); }
    QColor surface() const { return pick(0xFFFFFFFF, 0xFF1F1F1F); }
    QColor surfaceAlt() const { return pick(0xFFF0F0F0, 0xFF2A2A2A); }
    QColor textPrimary() const { return pick(0xFF141414, 0xFFFCFCFC); }
    QColor textSecondary() const { return pick(0xFF757575, 0xFFB3B3B3); }
    QColor textMuted() const { return pick(0xFF9E9E9E, 0xFF8A8A8A); }
    QColor border() const { return pick(0xFFE6E6E6, 0xFF333333); }
    QColor primary() const { return pick(0xFF2B57AE, 0xFF3C83CD); }
    // Equals primary in the light theme and differs from it only in the dark one.
    QColor primaryStrong() const { return pick(0xFF2B57AE, 0xFF2F6FB5); }
    QColor onPrimary() const { return pick(0xFFFFFFFF, 0xFFFFFFFF); }
    QColor success() const { return pick(0xFF1B7F4B, 0xFF2E9E63); }
    QColor danger() const { return pick(0xFFC0392B, 0xFFD9534F); }
    QColor warning() const { return pick(0xFFB26B00, 0xFFE0973A); }
signals:
    void changed();
};
