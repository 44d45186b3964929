/*
 * Redeems by a POST that carries the code in its path and sets no body keys.
 */
#include "api/voucher/data/redeem_voucher.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<Redeem>> redeemVoucher(QString kode) {
    APIParam<Redeem> param{.path = APIPath::redeemVoucher(kode), .data = {}};
    co_return co_await apiClient().post(std::move(param));
}
