/*
 * Builds the JSON body of a top-up order from the given arguments and posts it.
 */
#include "api/topup/data/post_topup.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<Topup>> postTopup(PostTopupArgs args) {
    wire::Json body = wire::Json::object();
    if (args.paketTokenId)
        body["paketTokenId"] = *args.paketTokenId;
    if (args.customAmount)
        body["customAmount"] = *args.customAmount;
    body["metode"] = args.metode;
    if (args.bankCode)
        body["bankCode"] = *args.bankCode;
    // The body is moved away here, so keys have to be set before this line.
    APIParam<Topup> param{.path = QStringLiteral("/topup"), .data = std::move(body)};
    co_return co_await apiClient().post(std::move(param));
}
