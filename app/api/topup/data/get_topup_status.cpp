/*
 * Asks for one top-up order by GET, its id placed in the path.
 */
#include "api/topup/data/get_topup_status.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<Topup>> getTopupStatus(QString idTopup) {
    APIParam<Topup> param{.path = APIPath::topupStatus(idTopup), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
