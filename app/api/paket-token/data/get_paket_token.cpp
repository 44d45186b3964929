#include "api/paket-token/data/get_paket_token.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<PaketTokenList>> getPaketToken() {
    co_return co_await apiClient().get(
        APIParam<PaketTokenList>{.path = QStringLiteral("/paket-token"), .data = {}});
}
