/*
 * Posts a book id to the status path, carrying the same id in the path and in the JSON body.
 */
#include "api/poin-membaca/data/check_status_poin_membaca.h"

#include "api/api_path.h"

QCoro::Task<APIResponse<StatusPoinMembaca>> checkStatusPoinMembaca(QString bukuId) {
    APIParam<StatusPoinMembaca> param;
    param.path = APIPath::statusPoinMembaca(bukuId);
    param.data = wire::Json{{"bukuId", bukuId.toStdString()}};
    return apiClient().post(std::move(param));
}
