/*
 * Fetches a page of a library's catalogue, handing the caller's query and cancel token to the
 * client.
 */
#include "api/buku-perpustakaan/data/buku_perpustakaan_get_all.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ModelAllBukuPerpustakaan>>
getAllBukuPerpustakaan(QString idPerpustakaan, wire::Json query,
                       std::optional<CancelToken> cancel) {
    APIParam<ModelAllBukuPerpustakaan> param{.path = APIPath::allBukuPerpus(idPerpustakaan),
                                             .data = {}};
    // A query of another kind, such as a JSON null or an array, is dropped and the request still
    // goes out.
    if (query.is_object())
        param.queryParameters = std::move(query);
    co_return co_await apiClient().get(std::move(param), std::move(cancel));
}
