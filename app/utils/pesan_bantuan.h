#pragma once

#include "velmora_app.h"

#include <QString>

#include <functional>

namespace velmora {

// Prefilled support-chat links: the click-to-chat address with the support number and a
// message greeting with the member's name and institution (placeholders until they are loaded).
class VELMORA_APP_EXPORT PesanBantuan {
public:
    // Who is asking: the member's name and institution, empty while unknown.
    struct Identitas {
        QString nama;
        QString institusi;
    };
    // The application hands in where the member's name and library come from (its profile and
    // library controllers); until then the greeting uses the placeholders.
    static void useIdentitas(std::function<Identitas()> source);

    static QString pembuka();
    static QString tautan(const QString& topik);
    static QString tautanTanyaKoleksi();
    static QString tautanLaporMasalah();
    static QString tautanPeminat(const QString& kampus, const QString& nama, const QString& prodi);

    // The link for a message, with both settings given (the compiled-in ones otherwise).
    static QString tautanPesan(const QString& pesan, const QString& alamatChat,
                               const QString& nomor);
    static QString tautanPesan(const QString& pesan);
};

} // namespace velmora
