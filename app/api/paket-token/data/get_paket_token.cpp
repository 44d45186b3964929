/*
 * Fetches the token packages with a GET on a fixed path and returns the client's answer unchanged.
 */
#include "api/paket-token/data/get_paket_token.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<PaketTokenList>> getPaketToken() {
    APIParam<PaketTokenList> param{.path = QStringLiteral("/paket-token"), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
