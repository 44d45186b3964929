#pragma once

#include "api/json/wire_fields.h"
#include "api/records/asset_records.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace model_katalog_perpus_all {

using Icon = asset_records::AssetName;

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
        return wire::fields(WIRE_KEYS(KatalogBukuPerpustakaan, id, createdAt, updatedAt, nama,
                                      urutanDitampilkan, icon, sampulId, deletedAt));
    }
    friend bool operator==(const KatalogBukuPerpustakaan&,
                           const KatalogBukuPerpustakaan&) = default;
};

// The catalogue categories of one library.
struct KatalogPerpusAll {
    std::optional<qint64> totalAllData{};
    QList<KatalogBukuPerpustakaan> listKatalogBukuPerpustakaan{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(KatalogPerpusAll, totalAllData, listKatalogBukuPerpustakaan));
    }
    friend bool operator==(const KatalogPerpusAll&, const KatalogPerpusAll&) = default;
};

} // namespace model_katalog_perpus_all

using model_katalog_perpus_all::KatalogPerpusAll;

// Categories travel as route arguments ("/category") by value.
Q_DECLARE_METATYPE(model_katalog_perpus_all::KatalogBukuPerpustakaan)
