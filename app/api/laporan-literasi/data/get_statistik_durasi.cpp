/*
 * Awaits a GET on a fixed path with one query parameter.
 */
#include "api/laporan-literasi/data/get_statistik_durasi.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<StatistikDurasi>> getStatistikDurasi() {
    APIParam<StatistikDurasi> param{.path = QStringLiteral("/laporan-literasi/statistik-durasi"),
                                    .data = {}};
    // The day count is fixed here; callers cannot choose another span.
    param.queryParameters["days"] = 7;
    co_return co_await apiClient().get(std::move(param));
}
