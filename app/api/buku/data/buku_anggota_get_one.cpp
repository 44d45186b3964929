#include "api/buku/data/buku_anggota_get_one.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<model_koleksi::BukuAnggota>> getOneBukuAnggota(QString idBukuAnggota) {
    co_return co_await apiClient().get(APIParam<model_koleksi::BukuAnggota>{
        .path = APIPath::oneBukuAnggota(idBukuAnggota), .data = {}});
}
