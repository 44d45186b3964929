/*
 * Gets a fixed path through the shared client, awaiting its typed answer.
 */
#include "api/hak-akses/data/get_last_access.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelLastAccess>> getLastAccess() {
    APIParam<ModelLastAccess> param{.path = QStringLiteral("/hak-akses/last-access"), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
