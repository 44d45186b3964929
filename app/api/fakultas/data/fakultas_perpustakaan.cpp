/*
 * Sends a GET marked publicCall and returns the client's task directly, without a coroutine of its
 * own.
 */
#include "api/fakultas/data/fakultas_perpustakaan.h"

#include "api/api_path.h"

QCoro::Task<APIResponse<DaftarFakultas>> getFakultasPerpustakaan(QString idPerpustakaan) {
    APIParam<DaftarFakultas> param;
    param.path = APIPath::fakultasPerpustakaan(idPerpustakaan);
    param.publicCall = true;
    return apiClient().get(std::move(param));
}
