#include "api/topup/data/get_topup_status.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<Topup>> getTopupStatus(QString idTopup) {
    co_return co_await apiClient().get(
        APIParam<Topup>{.path = APIPath::topupStatus(idTopup), .data = {}});
}
