#pragma once

#include "api/json/wire_json.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

class ByteStream;

// Client-side failure kinds; a call that got no answer at all is a connection error. A service
// whose TLS certificate does not check out is never talked to either, but is told apart so that
// it is not mistaken for being offline.
enum class ResponseStatus { connectionError, certificateError };

// What APIResponse::error holds: the connection-error marker, the service's error body (JSON, or
// text for other content), the client's read-failure map, or the unread body of openStream.
using APIError = std::variant<ResponseStatus, wire::Json, QString, std::shared_ptr<ByteStream>>;

// The client's own message for an answer it cannot read.
inline constexpr char kReadFailureMessage[] = "Gagal membaca data dari server";

VELMORA_APP_EXPORT wire::Json readFailureBody();

// The client's own message when a download arrived but could not be written on this device.
inline constexpr char kLocalWriteFailureMessage[] =
    "Berkas tidak dapat disimpan di perangkat ini. Periksa ruang penyimpanan lalu coba lagi.";
VELMORA_APP_EXPORT wire::Json localWriteFailureBody();
// True for every call that got no answer, the refused certificate included.
VELMORA_APP_EXPORT bool isConnectionError(const std::optional<APIError>& error);
VELMORA_APP_EXPORT bool isCertificateError(const std::optional<APIError>& error);

// Shown for a refused certificate.
inline constexpr char kCertificateMessage[] =
    "Koneksi tidak aman: sertifikat server tidak dapat dipercaya.";
// The text for a call that got no answer: the screen's own text for being offline, or the
// refused certificate's, so that an untrusted connection never reads as being offline.
VELMORA_APP_EXPORT QString noAnswerText(const std::optional<APIError>& error,
                                        const QString& offlineText);
// The text to show for an error: "message" when it is a text, list entries joined by the
// separator, otherwise the read-failure text. Never throws.
VELMORA_APP_EXPORT QString errorMessage(const std::optional<APIError>& error,
                                        const QString& listSeparator = QStringLiteral("\n"));

// Result of every call: data present exactly on success; statusCode absent when no answer came
// (0 when the answer had none); error absent on success.
template <class T> struct APIResponse {
    std::optional<T> data;
    std::optional<int> statusCode;
    std::optional<APIError> error;

    bool isConnectionError() const { return ::isConnectionError(error); }
    bool isCertificateError() const { return ::isCertificateError(error); }
    QString message(const QString& listSeparator = QStringLiteral("\n")) const {
        return errorMessage(error, listSeparator);
    }
    QString noAnswerText(const QString& offlineText) const {
        return ::noAnswerText(error, offlineText);
    }

    // The same failure for another result type.
    template <class U> APIResponse<U> failureAs() const {
        return {std::nullopt, statusCode, error};
    }

    static APIResponse connectionError() {
        return {std::nullopt, std::nullopt, ResponseStatus::connectionError};
    }
    static APIResponse certificateError() {
        return {std::nullopt, std::nullopt, ResponseStatus::certificateError};
    }
};
