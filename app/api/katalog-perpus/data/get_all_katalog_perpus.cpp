/*
 * Puts the library id into the path and awaits the client's GET; the parameter's record type sets
 * what the answer holds.
 */
#include "api/katalog-perpus/data/get_all_katalog_perpus.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<KatalogPerpusAll>> getAllKatalogPerpus(QString idPerpustakaan) {
    APIParam<KatalogPerpusAll> param{.path = APIPath::katalogBukuPerpustakaan(idPerpustakaan),
                                     .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
