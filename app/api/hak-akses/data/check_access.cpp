/*
 * Posts to a path built from the library's id and returns the client's typed answer.
 */
#include "api/hak-akses/data/check_access.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ModelCheckAccess>> checkAccess(QString idPerpustakaan) {
    APIParam<ModelCheckAccess> param{.path = APIPath::checkAccess(idPerpustakaan), .data = {}};
    co_return co_await apiClient().post(std::move(param));
}
