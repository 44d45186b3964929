/*
 * Sends the DELETE and returns the client's task directly, without being a coroutine itself.
 */
#include "api/user/data/hapus_akun.h"

QCoro::Task<APIResponse<wire::Json>> hapusAkunSaya() {
    APIParam<wire::Json> param;
    param.path = QStringLiteral("/user/akun-saya");
    return apiClient().del(std::move(param));
}
