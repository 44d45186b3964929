/*
 * Awaits a GET on the path of one book and returns the typed response unchanged.
 */
#include "api/buku/data/buku_get_one.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ModelBuku>> getOneBuku(QString idBuku) {
    APIParam<ModelBuku> param{.path = APIPath::oneBuku(idBuku), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
