/*
 * Fetches a fixed path with GET and returns the client's typed answer.
 */
#include "api/hak-akses/data/get_all_access.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelAllAccess>> getAllAccess() {
    APIParam<ModelAllAccess> param{.path = QStringLiteral("/hak-akses/all-access"), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
