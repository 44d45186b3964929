/*
 * Posts the copy's id to the service as a JSON body and returns the client's task directly,
 * without awaiting it here.
 */
#include "api/wishlist/data/wishlist_create_one.h"

QCoro::Task<APIResponse<Wishlist>> createOneWishlist(QString bukuPerpustakaanId,
                                                     std::optional<CancelToken> cancel) {
    APIParam<Wishlist> param;
    param.path = QStringLiteral("/wishlist");
    param.data = wire::Json{{"bukuPerpustakaanId", bukuPerpustakaanId.toStdString()}};
    return apiClient().post(std::move(param), std::move(cancel));
}
