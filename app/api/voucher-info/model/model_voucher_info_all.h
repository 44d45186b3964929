#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_voucher_info_all {

struct Icon {
    std::optional<QString> id{};
    std::optional<QString> originalName{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &Icon::id),
                            wire::field("originalName", &Icon::originalName));
    }
    friend bool operator==(const Icon&, const Icon&) = default;
};

// One place where vouchers can be obtained, shown as a card.
struct GetVoucher {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> judul{};
    std::optional<QString> link{};
    std::optional<Icon> icon{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &GetVoucher::id), wire::field("createdAt", &GetVoucher::createdAt),
            wire::field("updatedAt", &GetVoucher::updatedAt),
            wire::field("judul", &GetVoucher::judul), wire::field("link", &GetVoucher::link),
            wire::field("icon", &GetVoucher::icon));
    }
    friend bool operator==(const GetVoucher&, const GetVoucher&) = default;
};

// The places where vouchers can be obtained.
struct VoucherInfoAll {
    QList<GetVoucher> listGetVoucher{};

    static auto wireFields() {
        return wire::fields(wire::field("listGetVoucher", &VoucherInfoAll::listGetVoucher));
    }
    friend bool operator==(const VoucherInfoAll&, const VoucherInfoAll&) = default;
};

} // namespace model_voucher_info_all

using model_voucher_info_all::GetVoucher;
using model_voucher_info_all::VoucherInfoAll;
