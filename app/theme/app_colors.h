#pragma once

#include "velmora_app.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The 13 colour roles of a theme. Views take every colour from these roles:
//     color: ThemeController.colors.surface
class VELMORA_APP_EXPORT AppColors {
    Q_GADGET
    QML_VALUE_TYPE(appColors)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor surfaceAlt MEMBER surfaceAlt)
    Q_PROPERTY(QColor textPrimary MEMBER textPrimary)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary)
    Q_PROPERTY(QColor textMuted MEMBER textMuted)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor primaryStrong MEMBER primaryStrong)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor success MEMBER success)
    Q_PROPERTY(QColor danger MEMBER danger)
    Q_PROPERTY(QColor warning MEMBER warning)

public:
    QColor background;
    QColor surface;
    QColor surfaceAlt;
    QColor textPrimary;
    QColor textSecondary;
    QColor textMuted;
    QColor border;
    QColor primary;
    QColor primaryStrong;
    QColor onPrimary;
    QColor success;
    QColor danger;
    QColor warning;

    static AppColors light();
    static AppColors dark();

    // Every role blended linearly from this palette towards `other` at fraction t (0..1).
    AppColors lerp(const AppColors& other, double t) const;

    bool operator==(const AppColors& other) const = default;
};

} // namespace velmora
