/*
 * Pairs an optional total with a list of banners; nothing here ties the total to the list's
 * length. Banner is the full asset record here, whereas model_perpustakaan uses the short
 * id-and-name form.
 */
#pragma once

// The service's default banners for the home screen.

#include "api/json/wire_fields.h"
#include "api/records/asset_records.h"

namespace model_perpustakaan_banner_default {

using Banner = asset_records::Asset;

struct BannerDefault {
    std::optional<qint64> totalData;
    QList<Banner> listBanner;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(BannerDefault, totalData, listBanner));
    }
    friend bool operator==(const BannerDefault&, const BannerDefault&) = default;
};

} // namespace model_perpustakaan_banner_default

using model_perpustakaan_banner_default::BannerDefault;
