/*
 * Chooses the note on free borrowing from the two copy counts. A ready copy means no note;
 * otherwise the text depends on whether the book has free copies at all. Either text gains its own
 * rent hint when rental schemes exist.
 */
#include "presentation/book/controller/keterangan_pinjam.h"

#include "utils/date_text.h"

namespace velmora {

std::optional<QString> keteranganPinjam(bool adaSkemaSewa, qint64 jumlahSiapPinjam,
                                        qint64 jumlahSoftCopy,
                                        const std::optional<QDateTime>& pinjamTersediaLagi) {
    if (jumlahSiapPinjam > 0)
        return std::nullopt;
    if (jumlahSoftCopy > 0) {
        QString text = QStringLiteral("Semua copy pinjam gratis sedang dipinjam anggota lain.");
        // An absent and an invalid date both leave this sentence out, so the note never shows a
        // broken date.
        if (pinjamTersediaLagi && pinjamTersediaLagi->isValid())
            text += QStringLiteral(" Tersedia lagi sekitar ") + formatTanggal(*pinjamTersediaLagi) +
                    QStringLiteral(".");
        if (adaSkemaSewa)
            text += QStringLiteral(" Mau langsung baca? Pilih sewa di bawah.");
        return text;
    }
    QString text = QStringLiteral("Buku ini tidak menyediakan copy pinjam gratis.");
    if (adaSkemaSewa)
        text += QStringLiteral(" Kamu tetap bisa membacanya lewat sewa di bawah.");
    return text;
}

} // namespace velmora
