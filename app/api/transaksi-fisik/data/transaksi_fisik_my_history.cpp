/*
 * Requests the member's printed-book loans by GET from a fixed path; the answer is read as one
 * page.
 */
#include "api/transaksi-fisik/data/transaksi_fisik_my_history.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelAllTransaksiFisik>> getTransaksiFisikMyHistory() {
    APIParam<ModelAllTransaksiFisik> param{.path = QStringLiteral("/transaksi-fisik/my-history"),
                                           .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
