/*
 * Awaits a GET on a fixed path without query parameters and returns the client's answer, success
 * or failure, unchanged.
 */
#include "api/laporan-literasi/data/get_statistik_kategori.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<StatistikKategori>> getStatistikKategori() {
    APIParam<StatistikKategori> param{
        .path = QStringLiteral("/laporan-literasi/statistik-kategori"), .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
