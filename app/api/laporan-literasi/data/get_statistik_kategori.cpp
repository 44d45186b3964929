#include "api/laporan-literasi/data/get_statistik_kategori.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<StatistikKategori>> getStatistikKategori() {
    co_return co_await apiClient().get(APIParam<StatistikKategori>{
        .path = QStringLiteral("/laporan-literasi/statistik-kategori"), .data = {}});
}
