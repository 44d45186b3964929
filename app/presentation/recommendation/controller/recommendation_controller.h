#pragma once

#include "velmora_app.h"

#include "routes/controller.h"
#include "shared/paging/catalogue_pager.h"

#include <QCoro/QCoroQmlTask>

#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

// The recommended books handed over as the route argument, a title search over the library's
// pinned books, a local sort by rent price whose direction alternates, and further pages of
// pinned books.
//
// The handed-over list is the list shown at entry: pages loaded under it and a sort of it belong
// to it, so showing it again (a refresh with an empty box) shows it as it grew.
class VELMORA_APP_EXPORT RecommendationController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    Q_PROPERTY(velmora::CataloguePager* pager READ pager CONSTANT)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(QString teks READ teks NOTIFY teksChanged)

public:
    using Item = model_all_buku_perpustakaan::Payload;

    // The argument: a list of catalogue items (or a list model of them); anything else counts
    // as none.
    explicit RecommendationController(const QVariant& argument = {}, QObject* parent = nullptr);

    // The entry step: the handed-over list, no request. As the pull-to-refresh it does the same
    // with an empty box, and searches the box's text again otherwise.
    QCoro::Task<> onInit() override;
    Q_INVOKABLE QCoro::QmlTask refresh();

    CataloguePager* pager() { return &m_pager; }
    bool sortAscending() const { return m_sortAscending; }
    QString teks() const { return m_teks; }
    // The handed-over list as it stands now; none without an argument.
    const std::optional<QList<Item>>& argumen() const { return m_argumen; }

    // The search box's change: the request 250 ms after the last one, also for an empty text.
    Q_INVOKABLE void onSearch(const QString& text);
    // Sorts the shown books by rent price, lowest first the first time, then alternating.
    Q_INVOKABLE void sort();

    CatalogueQuery currentQuery() const;

Q_SIGNALS:
    void sortAscendingChanged();
    void teksChanged();

private:
    void showArgument();
    void keepArgument();

    CataloguePager m_pager;
    std::optional<QList<Item>> m_argumen;
    // The shown list is the handed-over one (until a search replaces it).
    bool m_aliased = false;
    int m_argumenPage = 2;
    bool m_sortAscending = true;
    QString m_teks;
};

} // namespace velmora
