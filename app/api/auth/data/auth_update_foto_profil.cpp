#include "api/auth/data/auth_update_foto_profil.h"

#include <QFile>
#include <QFileInfo>

namespace {

QCoro::Task<APIResponse<wire::Json>> unreadableFile() {
    co_return APIResponse<wire::Json>{
        std::nullopt, std::nullopt,
        wire::Json{{"message", "Foto tidak dapat dibaca dari berkas yang dipilih"}}};
}

} // namespace

QCoro::Task<APIResponse<wire::Json>> updateFotoProfil(QString filePath) {
    // Read before the request is handed over, so a replay after renewal sends the same bytes.
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return unreadableFile();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadableFile();
    MultipartForm form;
    form.addFile(QStringLiteral("foto"), QFileInfo(filePath).fileName(), "image/jpeg", bytes);
    APIParam<wire::Json> param;
    param.path = QStringLiteral("/auth/foto-profil");
    param.data = std::move(form);
    return apiClient().patch(std::move(param));
}

QCoro::Task<APIResponse<wire::Json>> deleteFotoProfil() {
    APIParam<wire::Json> param;
    param.path = QStringLiteral("/auth/foto-profil");
    return apiClient().del(std::move(param));
}
