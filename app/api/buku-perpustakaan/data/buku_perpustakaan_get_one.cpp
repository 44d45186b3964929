/*
 * Fetches a single catalogue item; the id serves only to build the path, and the client's answer
 * is returned as it comes.
 */
#include "api/buku-perpustakaan/data/buku_perpustakaan_get_one.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<model_one_buku_perpustakaan::BukuPerpustakaan>>
getOneBukuPerpustakaan(QString idBukuPerpustakaan) {
    APIParam<model_one_buku_perpustakaan::BukuPerpustakaan> param{
        .path = APIPath::oneBukuPerpus(idBukuPerpustakaan), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
