/*
 * Wraps one page reading in the nested body the endpoint takes and posts it.
 */
#include "api/laporan-literasi/data/post_laporan_literasi.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<wire::Json>> postLaporanLiterasi(QString idBuku, qint64 durasi,
                                                         qint64 halaman,
                                                         wire::WireDateTime waktuMembaca) {
    // Page 12 read for 30 seconds gives durasiHalaman as [{halaman: 12, durasi: 30, waktuMembaca:
    // ...}]. The explicit array() keeps the single entry a list.
    wire::Json body{
        {"bukuId", idBuku},
        {"durasiHalaman",
         wire::Json::array({wire::Json{{"halaman", halaman},
                                       {"durasi", durasi},
                                       {"waktuMembaca", waktuMembaca.toIsoString()}}})}};
    APIParam<wire::Json> param{.path = QStringLiteral("/laporan-literasi/durasi-membaca"),
                               .data = std::move(body)};
    co_return co_await apiClient().post(std::move(param));
}
