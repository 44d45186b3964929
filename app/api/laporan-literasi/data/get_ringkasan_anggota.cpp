/*
 * Awaits a GET on a fixed path; no argument names a member, and the answer is returned as it came.
 */
#include "api/laporan-literasi/data/get_ringkasan_anggota.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<RingkasanAnggota>> getRingkasanAnggota() {
    APIParam<RingkasanAnggota> param{.path = QStringLiteral("/laporan-literasi/ringkasan-anggota"),
                                     .data = {}};
    co_return co_await apiClient().get(std::move(param));
}
