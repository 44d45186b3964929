/*
 * Requests the public library list with a public GET and returns the client's task directly.
 */
#include "api/perpustakaan/data/perpustakaan_get_publik.h"

QCoro::Task<APIResponse<DaftarPerpustakaanPublik>> getPerpustakaanPublik() {
    APIParam<DaftarPerpustakaanPublik> param;
    param.path = QStringLiteral("/perpustakaan/publik");
    param.publicCall = true;
    return apiClient().get(std::move(param));
}
