#pragma once

#include "velmora_app.h"

#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "routes/controller.h"
#include "shared/paging/catalogue_pager.h"
#include "shared/widget/katalog_filter.h"

#include <QCoro/QCoroQmlTask>

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The books of one catalogue category of the active library: a search inside the category, the
// screen's own catalogue filter and sort, and paging. Every request names the category.
//
// The entry request (and a refresh) carries no cancel token; a search started while it is on its
// way makes its answer stale, so an unfiltered list never lands over the search's results.
class VELMORA_APP_EXPORT CategoryController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    Q_PROPERTY(velmora::CataloguePager* pager READ pager CONSTANT)
    Q_PROPERTY(velmora::KatalogFilter* filter READ filter CONSTANT)
    // The category's name, "-" without one.
    Q_PROPERTY(QString nama READ nama CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    // The search box's text as last reported.
    Q_PROPERTY(QString teks READ teks NOTIFY teksChanged)

public:
    using Kategori = model_katalog_perpus_all::KatalogBukuPerpustakaan;

    // The category is the route argument; without one the requests name no category.
    explicit CategoryController(const QVariant& argument = {}, QObject* parent = nullptr);

    // The entry step, also the pull-to-refresh: placeholders, then the category's first page
    // with the box's text and the filter.
    QCoro::Task<> onInit() override;
    void onClose() override;
    Q_INVOKABLE QCoro::QmlTask refresh();

    CataloguePager* pager() { return &m_pager; }
    KatalogFilter* filter() { return &m_filter; }
    const Kategori& kategori() const { return m_kategori; }
    QString nama() const;
    QString emptyText() const;
    QString teks() const { return m_teks; }

    // The search box's change: the request 250 ms after the last one.
    Q_INVOKABLE void onSearch(const QString& text);
    // The filter bar's apply: the search again with the box's text.
    Q_INVOKABLE void terapkanFilter();

    // The query of the current first page.
    CatalogueQuery currentQuery() const;

Q_SIGNALS:
    void teksChanged();

private:
    Kategori m_kategori;
    KatalogFilter m_filter;
    CataloguePager m_pager;
    QString m_teks;
};

} // namespace velmora
