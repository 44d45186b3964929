/*
 * Picks an image id in order of preference; an icon whose id is missing or empty is passed over.
 */
#include "api/katalog-perpus/model/model_katalog_perpus_all.h"

namespace model_katalog_perpus_all {

std::optional<QString> KatalogBukuPerpustakaan::tileImageId() const {
    if (icon && icon->id && !icon->id->isEmpty())
        return icon->id;
    if (sampulId && !sampulId->isEmpty())
        return sampulId;
    return std::nullopt;
}

} // namespace model_katalog_perpus_all
