/*
 * Gets the borrowing history from a fixed path, with no argument to narrow it.
 */
#include "api/transaksi/data/pinjam_my_history.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelAllPinjam>> getPinjamMyHistory() {
    APIParam<ModelAllPinjam> param{.path = QStringLiteral("/pinjam/my-history"), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
