/*
 * Converts between a stored starred-page row and its model, where each field may be absent but a
 * present value must have the expected kind.
 */
#include "sql/model_stared_pages_sql.h"

#include "sql/model_buku_sql.h"

namespace {

template <typename T>
std::optional<T> optionalOf(const QVariantMap& row, const char* key, QMetaType::Type type) {
    // T and type must name the same kind, since value<T>() relies on the check below.
    const QVariant value = row.value(QLatin1String(key));
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() != type)
        throw SqlRowError(std::string("column ") + key + " has the wrong kind");
    return value.value<T>();
}

template <typename T> QVariant orNull(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

ModelStaredPagesSql ModelStaredPagesSql::fromJson(const QVariantMap& row) {
    return {optionalOf<qint64>(row, "id", QMetaType::LongLong),
            optionalOf<QString>(row, "id_buku", QMetaType::QString),
            optionalOf<QString>(row, "id_user", QMetaType::QString),
            optionalOf<qint64>(row, "halaman", QMetaType::LongLong)};
}

// Unlike ModelBukuSql, this writes the id too; an empty field goes out as an invalid variant,
// which SQLHelper binds as NULL.
SqlValues ModelStaredPagesSql::toJson() const {
    return {{QStringLiteral("id"), orNull(id)},
            {QStringLiteral("id_buku"), orNull(idBuku)},
            {QStringLiteral("id_user"), orNull(idUser)},
            {QStringLiteral("halaman"), orNull(halaman)}};
}
