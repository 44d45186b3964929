#include "api/skema-sewa/data/skema_sewa_get_all.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ListSkemaSewa>> getAllSkemaSewa(QString idBuku) {
    co_return co_await apiClient().get(
        APIParam<ListSkemaSewa>{.path = APIPath::skemaSewa(idBuku), .data = {}});
}
