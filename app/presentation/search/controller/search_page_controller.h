#pragma once

#include "velmora_app.h"

#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "routes/controller.h"
#include "session/category_tile.h"
#include "shared/paging/catalogue_pager.h"
#include "shared/widget/katalog_filter.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The search tab: free text as "q", the screen's own catalogue filter, results paged by the
// catalogue pager. While nothing is asked the screen shows the explore view instead.
class VELMORA_APP_EXPORT SearchPageController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    Q_PROPERTY(velmora::CataloguePager* pager READ pager CONSTANT)
    Q_PROPERTY(velmora::KatalogFilter* filter READ filter CONSTANT)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(bool tampilkanHasil READ tampilkanHasil NOTIFY tampilkanHasilChanged)
    // The active library's categories; an empty list while they are not loaded.
    Q_PROPERTY(QList<velmora::CategoryTile> categories READ categories NOTIFY categoriesChanged)
    // The member's interest categories in his order; empty when there is no profile, no
    // interest or none of them among the categories.
    Q_PROPERTY(QList<velmora::CategoryTile> kategoriMinat READ kategoriMinatTiles NOTIFY
                   kategoriMinatChanged)

public:
    explicit SearchPageController(QObject* parent = nullptr);

    QCoro::Task<> onInit() override;
    void onClose() override;

    CataloguePager* pager() { return &m_pager; }
    KatalogFilter* filter() { return &m_filter; }
    QString query() const { return m_query; }
    bool tampilkanHasil() const;
    QList<CategoryTile> categories() const;

    // The search box's change: the query at once, the request after the wait.
    Q_INVOKABLE void search(const QString& text);
    // The filter bar's apply: the same search again with the new filter.
    Q_INVOKABLE void terapkanFilter();
    // Opens the category screen with the category of this id.
    Q_INVOKABLE void openCategory(const QString& id);

    using Kategori = model_katalog_perpus_all::KatalogBukuPerpustakaan;
    // The interest cards: for each interest id in order, the category with that id (the last
    // one of that id wins); ids without a category are skipped, an id listed twice shows twice.
    static QList<Kategori> pilihMinat(const QList<QString>& minat, const QList<Kategori>& kategori);

Q_SIGNALS:
    void queryChanged();
    void tampilkanHasilChanged();
    void categoriesChanged();
    void kategoriMinatChanged();

private:
    CatalogueQuery currentQuery() const;
    QList<CategoryTile> kategoriMinatTiles() const;
    void watchCategories();

    KatalogFilter m_filter;
    CataloguePager m_pager;
    QString m_query;
    bool m_watchingCategories = false;
};

} // namespace velmora
