/*
 * Gets the rental history from a fixed path, with no argument to narrow it.
 */
#include "api/transaksi/data/sewa_my_history.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelAllSewa>> getSewaMyHistory() {
    APIParam<ModelAllSewa> param{.path = QStringLiteral("/sewa/my-history"), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
