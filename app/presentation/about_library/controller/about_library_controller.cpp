/*
 * Loads one library by the code kept in preferences and turns its optional fields into texts for
 * the page; those texts read the same stored record and are announced by one signal. The rules
 * document is fetched separately on request, once the record has supplied its id. Each wait goes
 * through whileAlive, whose empty result ends the coroutine before it touches the controller
 * again.
 */
#include "presentation/about_library/controller/about_library_controller.h"

#include "api/api_path.h"
#include "api/perpustakaan/data/perpustakaan_get_one.h"
#include "presentation/about_library/controller/public_document.h"
#include "services/shared_preferences_manager.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/while_alive.h"

namespace velmora {

namespace {

QString teks(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// The year as it came: a text as is, a number in its JSON form.
QString tahunTeks(const wire::Json& year) {
    if (year.is_null())
        return {};
    if (year.is_string())
        return QString::fromStdString(year.get<std::string>());
    // dump() writes JSON notation, so the number 1985 becomes "1985"; a text is handled above
    // because dump() would put quotes around it.
    return QString::fromStdString(year.dump());
}

} // namespace

QCoro::Task<> AboutLibraryController::onInit() {
    auto read = SharedPreferencesManager::readPref<QString>(QStringLiteral("kodePerpustakaan"));
    const auto kode = co_await whileAlive(this, std::move(read));
    if (!kode)
        co_return;
    // A code that was never stored goes into the request as an empty text.
    auto request = getOnePerpustakaan(kode->value_or(QString()));
    const auto answered = co_await whileAlive(this, std::move(request));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (response.data) {
        m_perpustakaan = *response.data;
        Q_EMIT perpustakaanChanged();
    } else if (response.isConnectionError()) {
        showSnackbarGagal(response.noAnswerText(QStringLiteral("Terjadi kesalahan koneksi")));
    } else {
        showSnackbarGagal(response.message(),
                          QStringLiteral("Error %1").arg(response.statusCode.value_or(0)));
    }
}

// Falls back in two steps: a university name of blanks is passed over, while the library's own
// name gives way to "-" only when it is missing or empty.
QString AboutLibraryController::namaTampil() const {
    if (!m_perpustakaan)
        return {};
    const QString pt = teks(m_perpustakaan->namaPerguruanTinggi);
    if (!pt.trimmed().isEmpty())
        return pt;
    const QString nama = teks(m_perpustakaan->nama);
    return nama.isEmpty() ? QStringLiteral("-") : nama;
}

QString AboutLibraryController::logoId() const {
    return m_perpustakaan && m_perpustakaan->assetLogo ? teks(m_perpustakaan->assetLogo->id)
                                                       : QString();
}

QString AboutLibraryController::deskripsi() const {
    const QString text = m_perpustakaan ? teks(m_perpustakaan->deskripsi) : QString();
    return text.trimmed().isEmpty() ? QString() : text;
}

QStringList AboutLibraryController::kontak() const {
    QStringList lines;
    if (!m_perpustakaan)
        return lines;
    const auto& p = *m_perpustakaan;
    // A null year is caught before the prefix is added, or a bare "Berdiri " would pass the blank
    // test below.
    const QString tahun = tahunTeks(p.tahunBerdiri);
    for (const QString& line :
         {p.alamat ? teks(p.alamat->detailAlamat) : QString(), teks(p.email), teks(p.noTelepon),
          p.tahunBerdiri.is_null() ? QString() : QString(QStringLiteral("Berdiri ") + tahun)}) {
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    return lines;
}

QString AboutLibraryController::tataTertibId() const {
    return m_perpustakaan && m_perpustakaan->assetTataTertib
               ? teks(m_perpustakaan->assetTataTertib->id)
               : QString();
}

void AboutLibraryController::bukaTataTertib() {
    startDetached(muatTataTertib(), "Rules document");
}

QCoro::Task<> AboutLibraryController::muatTataTertib() {
    const QString id = tataTertibId();
    if (id.isEmpty())
        co_return;
    // Each fetch takes a new number and drops its answer if the number is no longer the latest:
    // with fetches 1 and 2 running, only 2 may write the result.
    const quint64 generation = ++m_dokumenGeneration;
    m_dokumen.clear();
    m_dokumenLoading = true;
    m_dokumenGagal = false;
    Q_EMIT dokumenChanged();
    // Straight from the public address: the document needs no sign-in, so no bearer goes out.
    auto request = ambilDokumenPublik(APIPath::publicAsset(id));
    const auto answered = co_await whileAlive(this, std::move(request));
    if (!answered || generation != m_dokumenGeneration)
        co_return;
    const std::optional<QByteArray>& bytes = *answered;
    m_dokumen = bytes.value_or(QByteArray());
    m_dokumenLoading = false;
    // A body that is present but empty is not a failure; only a missing one is.
    m_dokumenGagal = !bytes;
    Q_EMIT dokumenChanged();
}

} // namespace velmora
