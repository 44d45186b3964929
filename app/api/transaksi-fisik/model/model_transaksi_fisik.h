#pragma once

#include "api/json/wire_fields.h"
#include "api/records/page_record.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace model_transaksi_fisik {

struct AssetRef {
    std::optional<QString> id{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(AssetRef, id)); }
    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

struct BukuFisikItem {
    std::optional<QString> judul{};
    std::optional<QString> penulis{};
    std::optional<AssetRef> assetSampul{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(BukuFisikItem, judul, penulis, assetSampul));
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
        return wire::fields(WIRE_KEYS(TransaksiFisikItem, id, createdAt, updatedAt, userId,
                                      bukuFisikId, perpustakaanId, tanggalPinjam, tanggalKembali,
                                      tanggalDikembalikan, status, bukuFisik));
    }
    friend bool operator==(const TransaksiFisikItem&, const TransaksiFisikItem&) = default;
};

// One page of the member's printed-book loans; "nextPage" is held as it came.
using ModelAllTransaksiFisik = page_record::Page<TransaksiFisikItem, wire::Json>;

} // namespace model_transaksi_fisik

using model_transaksi_fisik::AssetRef;
using model_transaksi_fisik::BukuFisikItem;
using model_transaksi_fisik::ModelAllTransaksiFisik;
using model_transaksi_fisik::TransaksiFisikItem;
