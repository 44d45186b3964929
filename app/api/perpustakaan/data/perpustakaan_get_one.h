#pragma once

#include "api/api_client.h"
#include "api/perpustakaan/model/model_perpustakaan.h"

// One library by the code a member types: GET "/perpustakaan/<code>", the code as one encoded
// path segment, neither trimmed nor checked.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<model_perpustakaan::Perpustakaan>>
getOnePerpustakaan(QString kode);

// What the library-code screen shows when an answer names no library.
inline constexpr char kPerpustakaanTidakDitemukan[] = "Kode perguruan tinggi tidak ditemukan";

// A library answer without an id (absent or empty) names no library: a typed code such as
// "publik" reaches another resource of the service, whose answer reads as a library with every
// field absent. Such a result becomes a failure with kPerpustakaanTidakDitemukan as its
// "message" (the status is kept), so that sign-in never starts without a library id. Every other
// response is returned unchanged.
VELMORA_APP_EXPORT APIResponse<model_perpustakaan::Perpustakaan>
tolakPerpustakaanTanpaId(APIResponse<model_perpustakaan::Perpustakaan> response);

// The library-code screen's lookup: getOnePerpustakaan, then tolakPerpustakaanTanpaId.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<model_perpustakaan::Perpustakaan>>
cariPerpustakaanDenganKode(QString kode);
