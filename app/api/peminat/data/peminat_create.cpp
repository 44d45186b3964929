#include "api/peminat/data/peminat_create.h"

QCoro::Task<APIResponse<Peminat>> daftarPeminat(PeminatInput input) {
    wire::Json body{{"nama", input.nama.toStdString()},
                    {"email", input.email.toStdString()},
                    {"noWhatsapp", input.noWhatsapp.toStdString()},
                    {"asalKampus", input.asalKampus.toStdString()}};
    if (!input.prodi.isEmpty())
        body["prodi"] = input.prodi.toStdString();
    APIParam<Peminat> param;
    param.path = QStringLiteral("/peminat");
    param.data = std::move(body);
    return apiClient().post(std::move(param));
}
