/*
 * Turns the optional library id into a request path and returns the client's GET task directly,
 * without awaiting it.
 */
#include "api/wishlist/data/wishlist_get_all.h"

#include "api/api_path.h"

QCoro::Task<APIResponse<WishlistAll>> getAllWishlist(std::optional<QString> idPerpustakaan,
                                                     std::optional<CancelToken> cancel) {
    APIParam<WishlistAll> param;
    param.path = APIPath::wishlist(idPerpustakaan);
    return apiClient().get(std::move(param), std::move(cancel));
}
