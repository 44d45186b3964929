/*
 * Looks a library up by code and can turn an answer without an id into a failure.
 * cariPerpustakaanDenganKode starts the request and passes its task to tolakTanpaId, which awaits
 * it and runs the check on the finished response.
 */
#include "api/perpustakaan/data/perpustakaan_get_one.h"

#include "api/api_path.h"

using model_perpustakaan::Perpustakaan;

namespace {

// The task is taken by value, so the coroutine frame owns it while the request is pending.
QCoro::Task<APIResponse<Perpustakaan>> tolakTanpaId(QCoro::Task<APIResponse<Perpustakaan>> call) {
    co_return tolakPerpustakaanTanpaId(co_await std::move(call));
}

} // namespace

QCoro::Task<APIResponse<Perpustakaan>> getOnePerpustakaan(QString kode) {
    APIParam<Perpustakaan> param;
    param.path = APIPath::perpustakaanGetOne(kode);
    param.publicCall = true;
    return apiClient().get(std::move(param));
}

APIResponse<Perpustakaan> tolakPerpustakaanTanpaId(APIResponse<Perpustakaan> response) {
    // A response without data passes through, so an earlier failure keeps its own error.
    if (!response.data || (response.data->id && !response.data->id->isEmpty()))
        return response;
    return {std::nullopt, response.statusCode,
            wire::Json{{"message", kPerpustakaanTidakDitemukan}}};
}

QCoro::Task<APIResponse<Perpustakaan>> cariPerpustakaanDenganKode(QString kode) {
    return tolakTanpaId(getOnePerpustakaan(std::move(kode)));
}
