/*
 * Builds a JSON body from the caller's texts and hands it to the API client as a public POST,
 * returning the client's task directly.
 */
#include "api/peminat/data/peminat_create.h"

QCoro::Task<APIResponse<Peminat>> daftarPeminat(QString asalKampus, QString email, QString nama,
                                                QString noWhatsapp, QString prodi) {
    wire::Json body{{"nama", nama.toStdString()},
                    {"email", email.toStdString()},
                    {"noWhatsapp", noWhatsapp.toStdString()},
                    {"asalKampus", asalKampus.toStdString()}};
    // An empty prodi leaves the key out of the body altogether instead of sending an empty text.
    if (!prodi.isEmpty())
        body["prodi"] = prodi.toStdString();
    APIParam<Peminat> param;
    param.path = QStringLiteral("/peminat");
    param.publicCall = true;
    param.data = std::move(body);
    return apiClient().post(std::move(param));
}
