#include "api/hak-akses/data/set_default_access_right.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelSetDefaultAccessRight>> setDefaultAccessRight() {
    co_return co_await apiClient().post(APIParam<ModelSetDefaultAccessRight>{
        .path = QStringLiteral("/hak-akses/set-default-access-right"), .data = {}});
}
