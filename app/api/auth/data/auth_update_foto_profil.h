#pragma once

#include "api/api_client.h"

// Replaces the profile photo: PATCH "/auth/foto-profil" with one multipart file part "foto",
// named after the file and declared "image/jpeg" whatever its real format. A file that cannot
// be read sends nothing and gives an error with a "message" (no status, not a connection error).
VELMORA_APP_EXPORT QCoro::Task<APIResponse<wire::Json>> updateFotoProfil(QString filePath);

// Removes the profile photo: DELETE "/auth/foto-profil".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<wire::Json>> deleteFotoProfil();
