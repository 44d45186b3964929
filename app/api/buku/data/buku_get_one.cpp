#include "api/buku/data/buku_get_one.h"

#include "api/api_client.h"
#include "api/api_path.h"

QCoro::Task<APIResponse<ModelBuku>> getOneBuku(QString idBuku) {
    co_return co_await apiClient().get(
        APIParam<ModelBuku>{.path = APIPath::oneBuku(idBuku), .data = {}});
}
