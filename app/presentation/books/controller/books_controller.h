#pragma once

#include "velmora_app.h"

#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "shared/paging/catalogue_pager.h"

#include <QCoro/QCoroQmlTask>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

// All books of the active library's catalogue: a title search, one chosen category, a local sort
// by rent price whose direction alternates, and paging.
class VELMORA_APP_EXPORT BooksController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    Q_PROPERTY(velmora::CataloguePager* pager READ pager CONSTANT)
    // The categories to choose from; not loaded until their answer came.
    Q_PROPERTY(velmora::RecordListModelBase* katalog READ katalogModel CONSTANT)
    // The chosen category's index in katalog, -1 without one.
    Q_PROPERTY(int kategoriTerpilihIndex READ kategoriTerpilihIndex NOTIFY kategoriTerpilihChanged)
    // "Semua Buku " and the chosen category's name.
    Q_PROPERTY(QString judulHalaman READ judulHalaman NOTIFY kategoriTerpilihChanged)
    Q_PROPERTY(bool isSearchVisible READ isSearchVisible NOTIFY isSearchVisibleChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortAscendingChanged)
    // The title text as last searched.
    Q_PROPERTY(QString judul READ judul NOTIFY judulChanged)

public:
    using Kategori = model_katalog_perpus_all::KatalogBukuPerpustakaan;

    explicit BooksController(QObject* parent = nullptr);

    // The entry step, also the pull-to-refresh: the first page at once (with the title text the
    // field holds), the categories beside it, no category chosen.
    QCoro::Task<> onInit() override;
    Q_INVOKABLE QCoro::QmlTask refresh();

    CataloguePager* pager() { return &m_pager; }
    const std::optional<QList<Kategori>>& katalog() const { return m_katalog; }
    RecordListModelBase* katalogModel() { return &m_katalogModel; }
    const std::optional<Kategori>& kategoriTerpilih() const { return m_kategoriTerpilih; }
    int kategoriTerpilihIndex() const;
    QString judulHalaman() const;
    bool isSearchVisible() const { return m_isSearchVisible; }
    bool sortAscending() const { return m_sortAscending; }
    QString judul() const { return m_judul; }

    // The title field's change: the request 250 ms after the last change, on the next turn of
    // the event loop for an empty text.
    Q_INVOKABLE void search(const QString& text);
    // Chooses a category (none clears it) and searches again; the chosen one again does nothing.
    void changeCategory(const std::optional<Kategori>& kategori);
    // The same by index in katalog; -1 clears the choice.
    Q_INVOKABLE void changeCategoryAt(int index);
    // Asks the page to open the category sheet.
    Q_INVOKABLE void showFilter();
    // Shows or hides the title field; hiding keeps its text and the list.
    Q_INVOKABLE void onSearch();
    // Sorts the shown books by rent price, highest first the first time, then alternating.
    Q_INVOKABLE void sortBooks();

    CatalogueQuery currentQuery() const;

Q_SIGNALS:
    void kategoriTerpilihChanged();
    void isSearchVisibleChanged();
    void sortAscendingChanged();
    void judulChanged();
    void filterRequested();

private:
    QCoro::Task<> loadKatalog(QString libraryId);

    CataloguePager m_pager;
    std::optional<QList<Kategori>> m_katalog;
    RecordListModel<Kategori> m_katalogModel;
    std::optional<Kategori> m_kategoriTerpilih;
    QString m_judul;
    bool m_isSearchVisible = false;
    bool m_sortAscending = false;
    quint64 m_katalogRun = 0;
};

} // namespace velmora
