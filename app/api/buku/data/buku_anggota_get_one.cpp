/*
 * Builds the path for one member copy from its id and awaits a GET whose answer is typed as
 * model_koleksi::BukuAnggota.
 */
#include "api/buku/data/buku_anggota_get_one.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<model_koleksi::BukuAnggota>> getOneBukuAnggota(QString idBukuAnggota) {
    APIParam<model_koleksi::BukuAnggota> param{.path = APIPath::oneBukuAnggota(idBukuAnggota),
                                               .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
