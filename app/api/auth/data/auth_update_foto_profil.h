#pragma once

#include "api/api_client.h"

// The largest photo that is sent; a larger one is refused before anything is read whole.
inline constexpr qint64 kMaxPhotoBytes = 10 * 1024 * 1024;
inline constexpr char kPhotoTooLargeMessage[] =
    "Ukuran foto melebihi 10 MB. Pilih foto yang lebih kecil.";

// Replaces the profile photo: PATCH "/auth/foto-profil" with one multipart file part "foto",
// named after the file and declared "image/jpeg" whatever its real format. The file is read on a
// worker thread. A file that cannot be read, or is larger than kMaxPhotoBytes, sends nothing and
// gives an error with a "message" (no status, not a connection error).
VELMORA_APP_EXPORT QCoro::Task<APIResponse<wire::Json>> updateFotoProfil(QString filePath);
// Whether a photo change was refused for the file's size (nothing was sent).
VELMORA_APP_EXPORT bool isPhotoTooLarge(const APIResponse<wire::Json>& response);

// Removes the profile photo: DELETE "/auth/foto-profil".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<wire::Json>> deleteFotoProfil();
