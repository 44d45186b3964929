#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace model_katalog_perpus_all {

struct Icon {
    std::optional<QString> id{};
    std::optional<QString> originalName{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &Icon::id),
                            wire::field("originalName", &Icon::originalName));
    }
    friend bool operator==(const Icon&, const Icon&) = default;
};

// One catalogue category; passed between screens by value and compared by id.
struct KatalogBukuPerpustakaan {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> nama{};
    std::optional<qint64> urutanDitampilkan{};
    std::optional<Icon> icon{};
    std::optional<QString> sampulId{};
    std::optional<wire::WireDateTime> deletedAt{};

    // Asset id of the tile image: the icon when it has one, else the cover, else none.
    VELMORA_APP_EXPORT std::optional<QString> tileImageId() const;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &KatalogBukuPerpustakaan::id),
            wire::field("createdAt", &KatalogBukuPerpustakaan::createdAt),
            wire::field("updatedAt", &KatalogBukuPerpustakaan::updatedAt),
            wire::field("nama", &KatalogBukuPerpustakaan::nama),
            wire::field("urutanDitampilkan", &KatalogBukuPerpustakaan::urutanDitampilkan),
            wire::field("icon", &KatalogBukuPerpustakaan::icon),
            wire::field("sampulId", &KatalogBukuPerpustakaan::sampulId),
            wire::field("deletedAt", &KatalogBukuPerpustakaan::deletedAt));
    }
    friend bool operator==(const KatalogBukuPerpustakaan&,
                           const KatalogBukuPerpustakaan&) = default;
};

// The catalogue categories of one library.
struct KatalogPerpusAll {
    std::optional<qint64> totalAllData{};
    QList<KatalogBukuPerpustakaan> listKatalogBukuPerpustakaan{};

    static auto wireFields() {
        return wire::fields(wire::field("totalAllData", &KatalogPerpusAll::totalAllData),
                            wire::field("listKatalogBukuPerpustakaan",
                                        &KatalogPerpusAll::listKatalogBukuPerpustakaan));
    }
    friend bool operator==(const KatalogPerpusAll&, const KatalogPerpusAll&) = default;
};

} // namespace model_katalog_perpus_all

using model_katalog_perpus_all::KatalogPerpusAll;

// Categories travel as route arguments ("/category") by value.
Q_DECLARE_METATYPE(model_katalog_perpus_all::KatalogBukuPerpustakaan)
