/*
 * Fetches a library's most popular catalogue items with one GET, adding a "days" query parameter
 * only when the caller gives a value.
 */
#include "api/buku-perpustakaan/data/get_terpopuler.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ListBukuPerpustakaan>> getTerpopuler(QString idPerpustakaan,
                                                             std::optional<qint64> days) {
    APIParam<ListBukuPerpustakaan> param{.path = APIPath::terpopuler(idPerpustakaan), .data = {}};
    if (days)
        param.queryParameters["days"] = *days;
    co_return co_await apiClient().get(std::move(param));
}
