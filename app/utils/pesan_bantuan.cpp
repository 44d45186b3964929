/*
 * Builds support-chat links by putting a message together, percent-encoding it and appending it to
 * the chat address with the phone number. The topic links begin with pembuka(), which asks the
 * registered source for the name and institution each time, so a link reflects what is known when
 * it is built. tautanPeminat() takes those details as arguments instead.
 */
#include "utils/pesan_bantuan.h"

#include "utils/app_info.h"

#include <QUrl>

namespace velmora {

namespace {

// Returned by reference so that useIdentitas() can replace the one source; an empty function
// brings the placeholders back.
std::function<PesanBantuan::Identitas()>& identitasSource() {
    static std::function<PesanBantuan::Identitas()> source;
    return source;
}

PesanBantuan::Identitas identitas() {
    PesanBantuan::Identitas known =
        identitasSource() ? identitasSource()() : PesanBantuan::Identitas{};
    // Each field falls back by itself: a known name with an empty institution still appears,
    // followed by the institution's placeholder.
    if (known.nama.isEmpty())
        known.nama = QStringLiteral("NAMA ANDA");
    if (known.institusi.isEmpty())
        known.institusi = QStringLiteral("NAMA PERGURUAN TINGGI");
    return known;
}

} // namespace

void PesanBantuan::useIdentitas(std::function<Identitas()> source) {
    identitasSource() = std::move(source);
}

QString PesanBantuan::pembuka() {
    const Identitas who = identitas();
    // Both values go into a single arg() call, so a "%2" inside the name is not replaced by the
    // institution.
    return QStringLiteral("Halo! Saya %1 dari %2.").arg(who.nama, who.institusi);
}

QString PesanBantuan::tautanPesan(const QString& pesan, const QString& alamatChat,
                                  const QString& nomor) {
    // Encoded as a URI component: only letters, digits and - _ . ! ~ * ' ( ) stay as they are.
    const QByteArray encoded = QUrl::toPercentEncoding(pesan, "!*'()");
    // Only the message is encoded ("a b&c" becomes "a%20b%26c"). The address must have no query
    // yet, and the number is inserted as given.
    return alamatChat + QStringLiteral("?phone=") + nomor + QStringLiteral("&text=") +
           QString::fromLatin1(encoded);
}

QString PesanBantuan::tautanPesan(const QString& pesan) {
    return tautanPesan(pesan, AppInfo::chatUrl(), AppInfo::supportPhone());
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
    // A blank study programme leaves out the brackets altogether, rather than printing " ()".
    const QString program = prodi.trimmed();
    if (!program.isEmpty())
        pesan += QStringLiteral(" (") + program + QLatin1Char(')');
    pesan += QStringLiteral(". Kampus saya belum terdaftar di Velmora. Apakah bisa dibantu supaya "
                            "kampus kami bisa menggunakannya?");
    return tautanPesan(pesan);
}

} // namespace velmora
