/*
 * Posts a rental: the book id is in the body from the start, the scheme id joins it when there is
 * one.
 */
#include "api/transaksi/data/sewa_create_one.h"

#include "api/api_client.h"

QCoro::Task<APIResponse<ModelSewa>> sewaCreateOne(QString idBuku, QString idSkemaSewa) {
    wire::Json body{{"bukuId", idBuku}};
    if (!idSkemaSewa.isEmpty())
        body["skemaSewaId"] = idSkemaSewa;
    APIParam<ModelSewa> param{.path = QStringLiteral("/sewa"), .data = std::move(body)};
    co_return co_await apiClient().post(std::move(param));
}
