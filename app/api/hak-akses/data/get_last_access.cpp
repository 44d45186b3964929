#include "api/hak-akses/data/get_last_access.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelLastAccess>> getLastAccess() {
    co_return co_await apiClient().get(
        APIParam<ModelLastAccess>{.path = QStringLiteral("/hak-akses/last-access"), .data = {}});
}
