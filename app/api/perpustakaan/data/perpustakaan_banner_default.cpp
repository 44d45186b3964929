/*
 * Requests the default banners with a public GET and returns the client's task directly.
 */
#include "api/perpustakaan/data/perpustakaan_banner_default.h"

QCoro::Task<APIResponse<BannerDefault>> getBannerDefault() {
    APIParam<BannerDefault> param;
    param.path = QStringLiteral("/perpustakaan/default/banner");
    param.publicCall = true;
    return apiClient().get(std::move(param));
}
