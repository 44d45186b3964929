#pragma once

#include "velmora_app.h"

#include <QString>

#include <optional>

// Paths of the endpoints that carry an identifier, and the full addresses of assets. Every id
// or code is placed as exactly one percent-encoded path segment (service-issued ids come out
// unchanged; "." and ".." are encoded so they cannot move the path).
class VELMORA_APP_EXPORT APIPath {
public:
    static QString publicAsset(const QString& id);
    static QString asset(const QString& id);
    static QString bookSample(const QString& bookId);

    static QString perpustakaanGetOne(const QString& kode);
    static QString fakultasPerpustakaan(const QString& id);
    static QString wishlist(const std::optional<QString>& id = std::nullopt);
    static QString koleksi(const QString& id);
    static QString koleksiCheck(const QString& bookId);
    static QString allBukuPerpus(const QString& id);
    static QString oneBukuPerpus(const QString& id);
    static QString baruDibaca(const QString& id);
    static QString terbaru(const QString& id);
    static QString terpopuler(const QString& id);
    static QString katalogBukuPerpustakaan(const QString& id);
    static QString oneBuku(const QString& id);
    static QString oneBukuAnggota(const QString& id);
    static QString skemaSewa(const QString& bookId); // the query is part of the path
    static QString statusPoinMembaca(const QString& bookId);
    static QString resensiPoinMembaca(const QString& bookId);
    static QString checkAccess(const QString& id);
    static QString topupStatus(const QString& id);
    static QString redeemVoucher(const QString& kode);

    // Whole numbers are written in decimal.
    static QString id(qint64 number) { return QString::number(number); }
};
