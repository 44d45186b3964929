#include "api/auth/data/auth_update_foto_profil.h"

#include <QFile>
#include <QFileInfo>

namespace {

enum class PhotoRead { Read, Unreadable, TooLarge };

struct Photo {
    PhotoRead outcome = PhotoRead::Unreadable;
    QByteArray bytes;
};

struct PhotoForm {
    PhotoRead outcome = PhotoRead::Unreadable;
    MultipartForm form;
};

// Never more than one byte past the limit is read: a file may grow, or have no size to ask.
Photo readPhoto(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > kMaxPhotoBytes)
        return {PhotoRead::TooLarge, {}};
    QByteArray bytes = file.read(kMaxPhotoBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {};
    if (bytes.size() > kMaxPhotoBytes)
        return {PhotoRead::TooLarge, {}};
    return {PhotoRead::Read, std::move(bytes)};
}

// The form with the photo, made where the file is read: building it copies the whole photo.
PhotoForm readPhotoForm(const QString& filePath) {
    Photo photo = readPhoto(filePath);
    PhotoForm made{photo.outcome, {}};
    if (photo.outcome == PhotoRead::Read)
        made.form.addFile(QStringLiteral("foto"), QFileInfo(filePath).fileName(), "image/jpeg",
                          std::exchange(photo.bytes, {}));
    return made;
}

APIResponse<wire::Json> refused(const char* message) {
    return {std::nullopt, std::nullopt, wire::Json{{"message", message}}};
}

} // namespace

QCoro::Task<APIResponse<wire::Json>> updateFotoProfil(QString filePath) {
    // Read and made into the form's bytes before the request is handed over, so a replay after
    // renewal sends the same bytes; both on a worker, as their cost grows with the photo.
    // A named task: GCC destroys a lambda temporary in a co_await expression twice.
    auto read = [filePath] { return readPhotoForm(filePath); };
    PhotoForm photo = co_await onWorker(std::move(read));
    if (photo.outcome == PhotoRead::TooLarge)
        co_return refused(kPhotoTooLargeMessage);
    if (photo.outcome == PhotoRead::Unreadable)
        co_return refused("Foto tidak dapat dibaca dari berkas yang dipilih");
    APIParam<wire::Json> param;
    param.path = QStringLiteral("/auth/foto-profil");
    param.data = std::move(photo.form);
    co_return co_await apiClient().patch(std::move(param));
}

bool isPhotoTooLarge(const APIResponse<wire::Json>& response) {
    return !response.statusCode && !response.isConnectionError() &&
           response.message() == QLatin1String(kPhotoTooLargeMessage);
}

QCoro::Task<APIResponse<wire::Json>> deleteFotoProfil() {
    APIParam<wire::Json> param;
    param.path = QStringLiteral("/auth/foto-profil");
    return apiClient().del(std::move(param));
}
