/*
 * Gets the list of voucher places from a fixed path, without arguments.
 */
#include "api/voucher-info/data/get_voucher_info_all.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<VoucherInfoAll>> getVoucherInfoAll() {
    APIParam<VoucherInfoAll> param{.path = QStringLiteral("/list-get-voucher"), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
