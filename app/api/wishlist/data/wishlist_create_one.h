#pragma once

#include "api/api_client.h"
#include "api/wishlist/model/model_wishlist_all.h"

// Adds a library copy to the member's wishlist: POST "/wishlist" {"bukuPerpustakaanId"}.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<Wishlist>>
createOneWishlist(QString bukuPerpustakaanId, std::optional<CancelToken> cancel = std::nullopt);
