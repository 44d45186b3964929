#pragma once

#include "velmora_app.h"

#include "api/json/wire_date_time.h"
#include "sql/sql_param.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

// A stored row that does not have the shape of its model.
class VELMORA_APP_EXPORT SqlRowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of "buku": a book a member holds or opened, with his reading progress.
struct VELMORA_APP_EXPORT ModelBukuSql {
    QString idBuku;
    QString idUser;
    qint64 lastPageSeen = 0;
    qint64 totalPages = 0;
    wire::WireDateTime expired;
    QString status;
    std::optional<QString> assetSampulPath;
    std::optional<QString> assetBukuPath;
    QString judul;
    QString penulis;
    QString tipe;

    // Strict: a row that breaks the column kinds throws SqlRowError.
    static ModelBukuSql fromJson(const QVariantMap& row);
    SqlValues toJson() const;

    friend bool operator==(const ModelBukuSql&, const ModelBukuSql&) = default;
};
