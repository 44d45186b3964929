/*
 * Turns a stored row into a card, working out the expiry band and its text from the same instant
 * so that they agree.
 */
#include "presentation/offline/controller/offline_book_row.h"

#include "utils/date_text.h"

#include <algorithm>

OfflineBookRow OfflineBookRow::fromSql(const ModelBukuSql& row, const QDateTime& now) {
    OfflineBookRow out;
    out.idBuku = row.idBuku;
    out.judul = row.judul;
    out.penulis = row.penulis;
    out.status = row.status;
    out.tipe = row.tipe;
    out.lastPageSeen = row.lastPageSeen;
    out.totalPages = row.totalPages;
    const QDateTime expiry = row.expired.toQDateTime();
    out.expiresToday = expiry.isValid() && velmora::isToday(expiry, now.toLocalTime().date());
    out.timeLeft = timeLeftText(expiry, now);
    return out;
}

QString OfflineBookRow::timeLeftText(const QDateTime& expiry, const QDateTime& now) {
    // An invalid or past expiry counts as 0 seconds. Leftover seconds are dropped: 5,400 s gives
    // "1j 30m" and 3,659 s gives "1j 0m".
    const qint64 seconds = expiry.isValid() ? std::max<qint64>(0, now.secsTo(expiry)) : 0;
    return QStringLiteral("%1j %2m").arg(seconds / 3600).arg((seconds % 3600) / 60);
}
