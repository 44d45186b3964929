/*
 * Fetches one book's rent schemes with a GET and hands the client's answer on as it is.
 */
#include "api/skema-sewa/data/skema_sewa_get_all.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ListSkemaSewa>> getAllSkemaSewa(QString idBuku) {
    APIParam<ListSkemaSewa> param{.path = APIPath::skemaSewa(idBuku), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
