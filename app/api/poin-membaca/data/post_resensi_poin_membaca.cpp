/*
 * Posts the review text as JSON to the path that getResensi reads, with the answer typed as the
 * same record.
 */
#include "api/poin-membaca/data/post_resensi_poin_membaca.h"

#include "api/api_path.h"

QCoro::Task<APIResponse<ResensiPoinMembaca>> postResensi(QString bukuId, QString resensi) {
    APIParam<ResensiPoinMembaca> param;
    param.path = APIPath::resensiPoinMembaca(bukuId);
    param.data = wire::Json{{"resensi", resensi.toStdString()}};
    return apiClient().post(std::move(param));
}
