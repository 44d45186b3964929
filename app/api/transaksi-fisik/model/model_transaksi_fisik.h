#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace model_transaksi_fisik {

struct AssetRef {
    std::optional<QString> id{};

    static auto wireFields() { return wire::fields(wire::field("id", &AssetRef::id)); }
    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

struct BukuFisikItem {
    std::optional<QString> judul{};
    std::optional<QString> penulis{};
    std::optional<AssetRef> assetSampul{};

    static auto wireFields() {
        return wire::fields(wire::field("judul", &BukuFisikItem::judul),
                            wire::field("penulis", &BukuFisikItem::penulis),
                            wire::field("assetSampul", &BukuFisikItem::assetSampul));
    }
    friend bool operator==(const BukuFisikItem&, const BukuFisikItem&) = default;
};

// One loan of a printed book, with its status getters.
struct TransaksiFisikItem {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> userId{};
    std::optional<QString> bukuFisikId{};
    std::optional<QString> perpustakaanId{};
    std::optional<wire::WireDateTime> tanggalPinjam{};
    std::optional<wire::WireDateTime> tanggalKembali{};
    std::optional<wire::WireDateTime> tanggalDikembalikan{};
    std::optional<QString> status{};
    std::optional<BukuFisikItem> bukuFisik{};

    // Loan status. The clock is a parameter so that tests can fix "now"; the screens use the
    // defaults, which read the system clock on every call.
    using Clock = std::chrono::system_clock;
    VELMORA_APP_EXPORT bool isDipinjam() const;
    VELMORA_APP_EXPORT bool isOverdue(Clock::time_point now = Clock::now()) const;
    VELMORA_APP_EXPORT bool isAlmostDue(Clock::time_point now = Clock::now()) const;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &TransaksiFisikItem::id),
            wire::field("createdAt", &TransaksiFisikItem::createdAt),
            wire::field("updatedAt", &TransaksiFisikItem::updatedAt),
            wire::field("userId", &TransaksiFisikItem::userId),
            wire::field("bukuFisikId", &TransaksiFisikItem::bukuFisikId),
            wire::field("perpustakaanId", &TransaksiFisikItem::perpustakaanId),
            wire::field("tanggalPinjam", &TransaksiFisikItem::tanggalPinjam),
            wire::field("tanggalKembali", &TransaksiFisikItem::tanggalKembali),
            wire::field("tanggalDikembalikan", &TransaksiFisikItem::tanggalDikembalikan),
            wire::field("status", &TransaksiFisikItem::status),
            wire::field("bukuFisik", &TransaksiFisikItem::bukuFisik));
    }
    friend bool operator==(const TransaksiFisikItem&, const TransaksiFisikItem&) = default;
};

// One page of the member's printed-book loans.
struct ModelAllTransaksiFisik {
    std::optional<qint64> totalAllData{};
    std::optional<qint64> totalData{};
    std::optional<qint64> limit{};
    std::optional<qint64> totalPage{};
    std::optional<qint64> currentPage{};
    std::optional<qint64> lastPage{};
    wire::Json nextPage{};
    wire::Json previousPage{};
    QList<TransaksiFisikItem> payload{};

    static auto wireFields() {
        return wire::fields(wire::field("totalAllData", &ModelAllTransaksiFisik::totalAllData),
                            wire::field("totalData", &ModelAllTransaksiFisik::totalData),
                            wire::field("limit", &ModelAllTransaksiFisik::limit),
                            wire::field("totalPage", &ModelAllTransaksiFisik::totalPage),
                            wire::field("currentPage", &ModelAllTransaksiFisik::currentPage),
                            wire::field("lastPage", &ModelAllTransaksiFisik::lastPage),
                            wire::field("nextPage", &ModelAllTransaksiFisik::nextPage),
                            wire::field("previousPage", &ModelAllTransaksiFisik::previousPage),
                            wire::field("payload", &ModelAllTransaksiFisik::payload));
    }
    friend bool operator==(const ModelAllTransaksiFisik&, const ModelAllTransaksiFisik&) = default;
};

} // namespace model_transaksi_fisik

using model_transaksi_fisik::AssetRef;
using model_transaksi_fisik::BukuFisikItem;
using model_transaksi_fisik::ModelAllTransaksiFisik;
using model_transaksi_fisik::TransaksiFisikItem;
