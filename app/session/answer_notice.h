#pragma once

#include "api/api_response.h"
#include "utils/notices.h"

#include <QString>

namespace velmora {

// The failure notice of a load the member did not ask for by hand: a connection error without a
// title, otherwise the service's message under "Error <status>"; `withoutMessage` (or nothing)
// when it has none.
template <class T>
void showLoadFailure(const APIResponse<T>& response, const QString& withoutMessage = {}) {
    if (response.isConnectionError()) {
        showSnackbarGagal(response.noAnswerText(QStringLiteral("Terjadi kesalahan koneksi")));
        return;
    }
    const QString title =
        QStringLiteral("Error ") + QString::number(response.statusCode.value_or(0));
    const auto* body = response.error ? std::get_if<wire::Json>(&*response.error) : nullptr;
    if (!body || !body->is_object() || !body->contains("message")) {
        if (!withoutMessage.isEmpty())
            showSnackbarGagal(withoutMessage, title);
        return;
    }
    showSnackbarGagal(response.message(QStringLiteral(", ")), title);
}

} // namespace velmora
