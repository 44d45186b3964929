/*
 * Reads the review of one book with a GET whose path is built from the book id.
 */
#include "api/poin-membaca/data/get_resensi_poin_membaca.h"

#include "api/api_path.h"

QCoro::Task<APIResponse<ResensiPoinMembaca>> getResensi(QString bukuId) {
    APIParam<ResensiPoinMembaca> param;
    param.path = APIPath::resensiPoinMembaca(bukuId);
    return apiClient().get(std::move(param));
}
