#pragma once

#include "velmora_app.h"

#include "sql/sql_param.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// One row of "buku_halaman_bintang": a page a member starred in a book.
struct VELMORA_APP_EXPORT ModelStaredPagesSql {
    std::optional<qint64> id;
    std::optional<QString> idBuku;
    std::optional<QString> idUser;
    std::optional<qint64> halaman;

    // Every key optional; a value of the wrong kind throws SqlRowError.
    static ModelStaredPagesSql fromJson(const QVariantMap& row);
    SqlValues toJson() const;

    friend bool operator==(const ModelStaredPagesSql&, const ModelStaredPagesSql&) = default;
};
