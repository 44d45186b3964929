/*
 * Posts a fixed one-key body and waits for completion, but hands no answer back to the caller.
 */
#include "api/laporan-kunjungan/data/catat_kunjungan.h"

#include "api/api_client.h"

QCoro::Task<> catatKunjungan() {
    APIParam<wire::Json> param{.path = QStringLiteral("/laporan-kunjungan/catat"), .data = {}};
    param.data = wire::Json{{"platform", "mobile"}};
    co_await apiClient().post(std::move(param));
}
