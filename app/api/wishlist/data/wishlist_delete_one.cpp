#include "api/wishlist/data/wishlist_delete_one.h"

namespace {

QCoro::Task<APIResponse<std::monostate>>
withoutResult(QCoro::Task<APIResponse<std::monostate>> call) {
    APIResponse<std::monostate> response = co_await std::move(call);
    // The parser yields no value for any answer: only the status and the error tell.
    response.data.reset();
    co_return response;
}

} // namespace

QCoro::Task<APIResponse<std::monostate>> deleteOneWishlist(QString bukuPerpustakaanId,
                                                           std::optional<CancelToken> cancel) {
    APIParam<std::monostate> param;
    param.path = QStringLiteral("/wishlist");
    param.fromJson = [](const wire::Json&) { return std::monostate{}; };
    param.data = wire::Json{{"bukuPerpustakaanId", bukuPerpustakaanId.toStdString()}};
    return withoutResult(apiClient().del(std::move(param), std::move(cancel)));
}
