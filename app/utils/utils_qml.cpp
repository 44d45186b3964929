/*
 * Passes calls from QML on to the C++ helpers and returns their results unchanged, apart from
 * wrapping the launch task for QML. No rules live here, so a change in behaviour belongs in the
 * helper behind the method.
 */
#include "utils/utils_qml.h"

#include "utils/app_info.h"
#include "utils/date_text.h"
#include "utils/image_utils.h"
#include "utils/launch_url.h"
#include "utils/pesan_bantuan.h"
#include "utils/skala_durasi.h"

namespace velmora {

QString UtilsQml::formatTanggal(const QDateTime& dateTime) const {
    // The namespace is needed: the bare name would find this member first and call itself without
    // end.
    return velmora::formatTanggal(dateTime);
}

bool UtilsQml::isToday(const QDateTime& dateTime) const {
    return velmora::isToday(dateTime);
}

double UtilsQml::batasAtas(double minutes) const {
    return SkalaDurasi::batasAtas(minutes);
}

QString UtilsQml::labelDurasi(double minutes) const {
    return SkalaDurasi::label(minutes);
}

QString UtilsQml::tautanTanyaKoleksi() const {
    return PesanBantuan::tautanTanyaKoleksi();
}

QString UtilsQml::tautanLaporMasalah() const {
    return PesanBantuan::tautanLaporMasalah();
}

QString UtilsQml::tautanPeminat(const QString& kampus, const QString& nama,
                                const QString& prodi) const {
    return PesanBantuan::tautanPeminat(kampus, nama, prodi);
}

QCoro::QmlTask UtilsQml::launchUrl(const QString& address) const {
    // The Task<bool> converts to a QmlTask, through which a view receives the result in then().
    return velmora::launchUrl(address);
}

QUrl UtilsQml::asset(const QString& assetPath) const {
    return ImageUtils::assetUrl(assetPath);
}

QString UtilsQml::versionName() const {
    return AppInfo::versionName();
}

int UtilsQml::versionCode() const {
    return AppInfo::versionCode();
}

} // namespace velmora
