/*
 * Converts between a stored "buku" row and its model, checking the kind of each value on the way
 * in. The helpers throw SqlRowError with the column's name, so a model comes back complete or not
 * at all. The table's own id is neither read nor written.
 */
#include "sql/model_buku_sql.h"

namespace {

QString text(const QVariantMap& row, const char* key) {
    const QVariant value = row.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QString)
        throw SqlRowError(std::string("column ") + key + " is not text");
    return value.toString();
}

// The kind must match exactly and nothing is converted: text "12" is refused, and so is a missing
// key, whose variant is invalid.
qint64 integer(const QVariantMap& row, const char* key) {
    const QVariant value = row.value(QLatin1String(key));
    if (value.typeId() != QMetaType::LongLong)
        throw SqlRowError(std::string("column ") + key + " is not an integer");
    return value.toLongLong();
}

// A missing key and a NULL both give nullopt; only a value of another kind throws.
std::optional<QString> optionalText(const QVariantMap& row, const char* key) {
    const QVariant value = row.value(QLatin1String(key));
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        throw SqlRowError(std::string("column ") + key + " is not text");
    return value.toString();
}

// The invalid variant made for nullopt is what SQLHelper binds as NULL.
QVariant orNull(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}

} // namespace

ModelBukuSql ModelBukuSql::fromJson(const QVariantMap& row) {
    ModelBukuSql model;
    model.idBuku = text(row, "id_buku");
    model.idUser = text(row, "id_user");
    model.lastPageSeen = integer(row, "last_page_seen");
    model.totalPages = integer(row, "total_pages");
    // Two checks apply here: the value must be text, and that text must parse as a date-time.
    const auto expired = wire::WireDateTime::parse(text(row, "expired"));
    if (!expired)
        throw SqlRowError("column expired is not an ISO-8601 date-time");
    model.expired = *expired;
    model.status = text(row, "status");
    model.assetSampulPath = optionalText(row, "asset_sampul_path");
    model.assetBukuPath = optionalText(row, "asset_buku_path");
    model.judul = text(row, "judul");
    model.penulis = text(row, "penulis");
    model.tipe = text(row, "tipe");
    return model;
}

SqlValues ModelBukuSql::toJson() const {
    return {
        {QStringLiteral("id_buku"), idBuku},
        {QStringLiteral("id_user"), idUser},
        {QStringLiteral("last_page_seen"), lastPageSeen},
        {QStringLiteral("total_pages"), totalPages},
        {QStringLiteral("expired"), expired.toIsoString()},
        {QStringLiteral("status"), status},
        {QStringLiteral("asset_sampul_path"), orNull(assetSampulPath)},
        {QStringLiteral("asset_buku_path"), orNull(assetBukuPath)},
        {QStringLiteral("judul"), judul},
        {QStringLiteral("penulis"), penulis},
        {QStringLiteral("tipe"), tipe},
    };
}
