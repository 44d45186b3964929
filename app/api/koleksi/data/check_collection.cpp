/*
 * Asks by GET with the book id in the path, keeping the result as plain JSON.
 */
#include "api/koleksi/data/check_collection.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<wire::Json>> checkCollection(QString idBuku) {
    APIParam<wire::Json> param{.path = APIPath::koleksiCheck(idBuku), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
