#pragma once

#include "velmora_app.h"

#include "api/json/wire_fields.h"
#include "sql/model_buku_sql.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One card of the offline library: the stored row as the card shows it, with the expiry band
// worked out when the list was read.
struct VELMORA_APP_EXPORT OfflineBookRow {
    std::optional<QString> idBuku;
    std::optional<QString> judul;
    std::optional<QString> penulis;
    std::optional<QString> status;
    std::optional<QString> tipe;
    std::optional<qint64> lastPageSeen;
    std::optional<qint64> totalPages;
    // The expiry falls on today: the cover carries the band with the time left.
    std::optional<bool> expiresToday;
    // "<hours>j <minutes>m" until the expiry, never below "0j 0m".
    std::optional<QString> timeLeft;

    static OfflineBookRow fromSql(const ModelBukuSql& row, const QDateTime& now);
    // The time left from `now` to `expiry` as whole hours and minutes, clamped at zero.
    static QString timeLeftText(const QDateTime& expiry, const QDateTime& now);

    static auto wireFields() {
        return wire::fields(wire::field("idBuku", &OfflineBookRow::idBuku),
                            wire::field("judul", &OfflineBookRow::judul),
                            wire::field("penulis", &OfflineBookRow::penulis),
                            wire::field("status", &OfflineBookRow::status),
                            wire::field("tipe", &OfflineBookRow::tipe),
                            wire::field("lastPageSeen", &OfflineBookRow::lastPageSeen),
                            wire::field("totalPages", &OfflineBookRow::totalPages),
                            wire::field("expiresToday", &OfflineBookRow::expiresToday),
                            wire::field("timeLeft", &OfflineBookRow::timeLeft));
    }
    friend bool operator==(const OfflineBookRow&, const OfflineBookRow&) = default;
};
