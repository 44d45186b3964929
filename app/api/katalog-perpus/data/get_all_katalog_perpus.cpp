#include "api/katalog-perpus/data/get_all_katalog_perpus.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<KatalogPerpusAll>> getAllKatalogPerpus(QString idPerpustakaan) {
    co_return co_await apiClient().get(APIParam<KatalogPerpusAll>{
        .path = APIPath::katalogBukuPerpustakaan(idPerpustakaan), .data = {}});
}
