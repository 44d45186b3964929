#include "api/voucher/data/redeem_voucher.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<Redeem>> redeemVoucher(QString kode) {
    co_return co_await apiClient().post(
        APIParam<Redeem>{.path = APIPath::redeemVoucher(kode), .data = {}});
}
