#pragma once

#include "velmora_app.h"

#include "api/katalog-perpus/model/model_katalog_perpus_all.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What a category card of the explore view shows and opens: the category's id, its name ("-"
// without one) and the id of its picture (its icon, else its cover; empty without either).
class VELMORA_APP_EXPORT CategoryTile {
    Q_GADGET
    QML_VALUE_TYPE(categoryTile)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString nama MEMBER nama)
    Q_PROPERTY(QString coverId MEMBER coverId)

public:
    QString id;
    QString nama;
    QString coverId;

    friend bool operator==(const CategoryTile&, const CategoryTile&) = default;

    static CategoryTile from(const model_katalog_perpus_all::KatalogBukuPerpustakaan& category) {
        const QString name = category.nama.value_or(QString());
        return {category.id.value_or(QString()), name.isEmpty() ? QStringLiteral("-") : name,
                category.tileImageId().value_or(QString())};
    }
    static QList<CategoryTile>
    fromAll(const QList<model_katalog_perpus_all::KatalogBukuPerpustakaan>& categories) {
        QList<CategoryTile> out;
        out.reserve(categories.size());
        for (const auto& category : categories)
            out.append(from(category));
        return out;
    }
};

} // namespace velmora
