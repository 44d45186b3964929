/*
 * Posts to a fixed path with empty data and hands on the client's typed answer.
 */
#include "api/hak-akses/data/set_default_access_right.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelSetDefaultAccessRight>> setDefaultAccessRight() {
    APIParam<ModelSetDefaultAccessRight> param{
        .path = QStringLiteral("/hak-akses/set-default-access-right"), .data = {}};
    co_return co_await apiClient().post(std::move(param));
}
