#pragma once

#include "api/api_client.h"
#include "api/wishlist/model/model_wishlist_all.h"

// Reads the wishlist of a library: GET "/wishlist/<id>", or "/wishlist" without an id.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<WishlistAll>>
getAllWishlist(std::optional<QString> idPerpustakaan,
               std::optional<CancelToken> cancel = std::nullopt);
