#include "api/laporan-literasi/data/get_ringkasan_anggota.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<RingkasanAnggota>> getRingkasanAnggota() {
    co_return co_await apiClient().get(APIParam<RingkasanAnggota>{
        .path = QStringLiteral("/laporan-literasi/ringkasan-anggota"), .data = {}});
}
