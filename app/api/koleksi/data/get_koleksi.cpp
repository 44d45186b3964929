/*
 * Fetches a collection by GET, with the library in the path and the filters in the query.
 */
#include "api/koleksi/data/get_koleksi.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ModelKoleksi>> getCollections(QString idPerpustakaan, wire::Json query) {
    APIParam<ModelKoleksi> param{.path = APIPath::koleksi(idPerpustakaan), .data = {}};
    // A query that is not an object is ignored.
    if (query.is_object())
        param.queryParameters = std::move(query);
    co_return co_await apiClient().get(std::move(param));
}
