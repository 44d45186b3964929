#include "api/transaksi/data/sewa_my_history.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelAllSewa>> getSewaMyHistory() {
    co_return co_await apiClient().get(
        APIParam<ModelAllSewa>{.path = QStringLiteral("/sewa/my-history"), .data = {}});
}
