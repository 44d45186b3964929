/*
 * Fetches the book list at the library's baruDibaca path and returns the client's answer
 * unchanged.
 */
#include "api/buku-perpustakaan/data/get_baru_dibaca.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ListBukuPerpustakaan>> getBaruDibaca(QString idPerpustakaan) {
    APIParam<ListBukuPerpustakaan> param{.path = APIPath::baruDibaca(idPerpustakaan), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
