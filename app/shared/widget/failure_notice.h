#pragma once

#include "api/api_response.h"
#include "velmora_app.h"

#include <QString>

namespace velmora {

// The error's "message" when it is a map with a text there; `fallback` otherwise.
VELMORA_APP_EXPORT QString failureMessage(const std::optional<APIError>& error,
                                          const QString& fallback);

// The usual failure notice of a call without a result: "Terjadi kesalahan koneksi" (or the
// refused certificate's text) without a title when no answer came; else the error's message (or
// "Terjadi kesalahan") titled "Error <status>".
VELMORA_APP_EXPORT void showFailure(const std::optional<APIError>& error,
                                    std::optional<int> statusCode);

template <class T> void showFailure(const APIResponse<T>& response) {
    showFailure(response.error, response.statusCode);
}

} // namespace velmora
