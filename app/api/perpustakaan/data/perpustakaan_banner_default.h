#pragma once

#include "api/api_client.h"
#include "api/perpustakaan/model/model_perpustakaan_banner_default.h"

// The service's default home banners: GET "/perpustakaan/default/banner".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<BannerDefault>> getBannerDefault();
