/*
 * Posts a borrowing whose JSON body holds a single key, the id of the library copy.
 */
#include "api/transaksi/data/pinjam_create_one.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelPinjam>> pinjamCreateOne(QString idBukuPerpustakaan) {
    APIParam<ModelPinjam> param{.path = QStringLiteral("/pinjam"), .data = {}};
    param.data = wire::Json{{"bukuPerpustakaanId", idBukuPerpustakaan}};
    co_return co_await apiClient().post(std::move(param));
}
