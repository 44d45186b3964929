#pragma once

#include "velmora_app.h"

#include <QQuickImageProvider>

namespace velmora {

// Draws one of the bundled vector images with its shape filled in a single colour, so that icons
// follow the theme. Address: "image://tinted/<rrggbb or aarrggbb>/<resource path>", for example
// "image://tinted/2b57ae/assets/icons/coin.svg". Renders at the requested size.
class VELMORA_APP_EXPORT TintedSvgProvider : public QQuickImageProvider {
public:
    static constexpr const char* name = "tinted";

    TintedSvgProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Adds the provider to the engine once.
    static void installInto(QQmlEngine* engine);
};

} // namespace velmora
