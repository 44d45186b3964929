/*
 * Fetches the book list at the library's terbaru path and returns the client's answer unchanged.
 */
#include "api/buku-perpustakaan/data/get_terbaru.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ListBukuPerpustakaan>> getTerbaru(QString idPerpustakaan) {
    APIParam<ListBukuPerpustakaan> param{.path = APIPath::terbaru(idPerpustakaan), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
