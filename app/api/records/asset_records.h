#pragma once

#include "api/json/wire_fields.h"

#include <QString>

#include <optional>

// References to uploaded files (icons, logos, banners) as the answers carry them.
namespace asset_records {

// The short form: the asset id and the file's original name.
struct AssetName {
    std::optional<QString> id{};
    std::optional<QString> originalName{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(AssetName, id, originalName)); }
    friend bool operator==(const AssetName&, const AssetName&) = default;
};

// The full form, with its times and size in bytes.
struct Asset {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> originalName{};
    std::optional<qint64> size{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Asset, id, createdAt, updatedAt, originalName, size));
    }
    friend bool operator==(const Asset&, const Asset&) = default;
};

} // namespace asset_records
