#include "utils/pesan_bantuan.h"

#include "presentation/index/controller/index_controller.h"
#include "presentation/profile/controller/profile_controller.h"
#include "routes/registry.h"

#include <QUrl>

namespace velmora {

namespace {

QString nama() {
    Registry& registry = Registry::global();
    if (!registry.isRegistered<ProfileController>())
        return QStringLiteral("NAMA ANDA");
    const QString value = registry.find<ProfileController>().namaProfil();
    return value.isEmpty() ? QStringLiteral("NAMA ANDA") : value;
}

QString institusi() {
    Registry& registry = Registry::global();
    if (!registry.isRegistered<IndexController>())
        return QStringLiteral("NAMA PERGURUAN TINGGI");
    const QString value = registry.find<IndexController>().namaPerpustakaan();
    return value.isEmpty() ? QStringLiteral("NAMA PERGURUAN TINGGI") : value;
}

} // namespace

QString PesanBantuan::pembuka() {
    return QStringLiteral("Halo! Saya %1 dari %2.").arg(nama(), institusi());
}

QString PesanBantuan::tautanPesan(const QString& pesan, const QString& alamatChat,
                                  const QString& nomor) {
    // Encoded as a URI component: only letters, digits and - _ . ! ~ * ' ( ) stay as they are.
    const QByteArray encoded = QUrl::toPercentEncoding(pesan, "!*'()");
    return alamatChat + QStringLiteral("?phone=") + nomor + QStringLiteral("&text=") +
           QString::fromLatin1(encoded);
}

QString PesanBantuan::tautanPesan(const QString& pesan) {
    return tautanPesan(pesan, QStringLiteral(VELMORA_CHAT_URL),
                       QStringLiteral(VELMORA_SUPPORT_PHONE));
}

QString PesanBantuan::tautan(const QString& topik) {
    return tautanPesan(pembuka() + QLatin1Char(' ') + topik);
}

QString PesanBantuan::tautanTanyaKoleksi() {
    return tautan(QStringLiteral("Saya ingin menanyakan koleksi buku atau layanan literatur. "
                                 "(Tuliskan pertanyaanmu di sini)"));
}

QString PesanBantuan::tautanLaporMasalah() {
    return tautan(QStringLiteral(
        "Saya ingin melaporkan terkait masalah Aplikasi Velmora. (Ceritakan masalahmu di sini)"));
}

QString PesanBantuan::tautanPeminat(const QString& kampus, const QString& nama,
                                    const QString& prodi) {
    QString pesan = QStringLiteral("Halo! Saya ") + nama + QStringLiteral(" dari ") + kampus;
    const QString program = prodi.trimmed();
    if (!program.isEmpty())
        pesan += QStringLiteral(" (") + program + QLatin1Char(')');
    pesan += QStringLiteral(". Kampus saya belum terdaftar di Velmora. Apakah bisa dibantu supaya "
                            "kampus kami bisa menggunakannya?");
    return tautanPesan(pesan);
}

} // namespace velmora
