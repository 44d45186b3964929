#pragma once

// The service's default banners for the home screen.

#include "api/json/wire_fields.h"

namespace model_perpustakaan_banner_default {

struct Banner {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> originalName;
    std::optional<qint64> size;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Banner::id), wire::field("createdAt", &Banner::createdAt),
            wire::field("updatedAt", &Banner::updatedAt),
            wire::field("originalName", &Banner::originalName), wire::field("size", &Banner::size));
    }
    friend bool operator==(const Banner&, const Banner&) = default;
};

struct BannerDefault {
    std::optional<qint64> totalData;
    QList<Banner> listBanner;

    static auto wireFields() {
        return wire::fields(wire::field("totalData", &BannerDefault::totalData),
                            wire::field("listBanner", &BannerDefault::listBanner));
    }
    friend bool operator==(const BannerDefault&, const BannerDefault&) = default;
};

} // namespace model_perpustakaan_banner_default

using model_perpustakaan_banner_default::BannerDefault;
