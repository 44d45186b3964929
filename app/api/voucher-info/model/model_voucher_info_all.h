/*
 * Describes the answer that lists where vouchers can be obtained: VoucherInfoAll holds the cards,
 * and each GetVoucher carries a title, a link and an icon record.
 */
#pragma once

#include "api/json/wire_fields.h"
#include "api/records/asset_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_voucher_info_all {

using Icon = asset_records::AssetName;

// One place where vouchers can be obtained, shown as a card.
struct GetVoucher {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> judul{};
    std::optional<QString> link{};
    // The icon is a nested record that can be absent, so a card has to be drawable without it.
    std::optional<Icon> icon{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(GetVoucher, id, createdAt, updatedAt, judul, link, icon));
    }
    friend bool operator==(const GetVoucher&, const GetVoucher&) = default;
};

// The places where vouchers can be obtained.
struct VoucherInfoAll {
    // The member name is also the key, so renaming it changes what is looked up in the answer.
    QList<GetVoucher> listGetVoucher{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(VoucherInfoAll, listGetVoucher)); }
    friend bool operator==(const VoucherInfoAll&, const VoucherInfoAll&) = default;
};

} // namespace model_voucher_info_all

using model_voucher_info_all::GetVoucher;
using model_voucher_info_all::VoucherInfoAll;
