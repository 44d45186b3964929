#include "api/transaksi/data/pinjam_my_history.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelAllPinjam>> getPinjamMyHistory() {
    co_return co_await apiClient().get(
        APIParam<ModelAllPinjam>{.path = QStringLiteral("/pinjam/my-history"), .data = {}});
}
