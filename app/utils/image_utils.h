#pragma once

#include "velmora_app.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace velmora {

class VELMORA_APP_EXPORT ImageUtils {
public:
    // The vector images shown on the first screens, in the order they are warmed.
    static const QStringList& warmUpList();

    // Queues the loading of the warm-up images into the cache (those not cached yet) and
    // returns at once; an image that cannot be loaded is skipped.
    static void prechacheImages();

    // The cached bytes of an asset ("assets/icons/coin.svg"), empty when not cached.
    static QByteArray cachedSvg(const QString& assetPath);

    // Address of a shipped asset: "assets/icons/coin.svg" -> qrc:/assets/icons/coin.svg
    static QUrl assetUrl(const QString& assetPath);
};

} // namespace velmora
