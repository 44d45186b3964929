#pragma once

#include "api/api_client.h"

// Removes a library copy from the member's wishlist: DELETE "/wishlist" {"bukuPerpustakaanId"}.
// The answer carries no result: success is a 2xx status without an error, and `data` is always
// absent, so callers must not read a missing result as a failure.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<std::monostate>>
deleteOneWishlist(QString bukuPerpustakaanId, std::optional<CancelToken> cancel = std::nullopt);
