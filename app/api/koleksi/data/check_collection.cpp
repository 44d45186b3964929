#include "api/koleksi/data/check_collection.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<wire::Json>> checkCollection(QString idBuku) {
    co_return co_await apiClient().get(
        APIParam<wire::Json>{.path = APIPath::koleksiCheck(idBuku), .data = {}});
}
