#include "presentation/recommendation/controller/recommendation_controller.h"

#include "shared/paging/price_sort.h"
#include "utils/set_if_changed.h"

namespace velmora {

namespace {
std::optional<QList<RecommendationController::Item>> listFrom(const QVariant& argument) {
    using Item = RecommendationController::Item;
    if (argument.metaType() == QMetaType::fromType<QList<Item>>())
        return argument.value<QList<Item>>();
    if (auto* model = dynamic_cast<RecordListModel<Item>*>(argument.value<QObject*>());
        model && model->loaded())
        return model->records();
    return std::nullopt;
}
} // namespace

RecommendationController::RecommendationController(const QVariant& argument, QObject* parent)
    : Controller(parent), m_pager([this] { return currentQuery(); }, this),
      m_argumen(listFrom(argument)) {
    // A search shows the placeholders until it answers; a failed one leaves them.
    m_pager.setNoneWhileSearching(true);
    // Pages appended under the handed-over list belong to it.
    connect(&m_pager.list(), &QAbstractItemModel::rowsInserted, this, [this] { keepArgument(); });
    connect(&m_pager, &CataloguePager::pageChanged, this, [this] {
        if (m_aliased)
            m_argumenPage = m_pager.page();
    });
}

QCoro::Task<> RecommendationController::onInit() {
    if (m_teks.trimmed().isEmpty()) {
        showArgument();
        co_return;
    }
    m_aliased = false;
    co_await m_pager.searchNow();
}

QCoro::QmlTask RecommendationController::refresh() {
    return onInit();
}

void RecommendationController::showArgument() {
    // Drops a search or a page still on its way; the handed-over list goes on from its page.
    m_pager.reset(m_argumenPage);
    m_aliased = m_argumen.has_value();
    if (m_argumen)
        m_pager.list().setRecords(*m_argumen);
}

void RecommendationController::keepArgument() {
    if (m_aliased)
        m_argumen = m_pager.list().records();
}

void RecommendationController::onSearch(const QString& text) {
    setIfChanged(this, m_teks, text, &RecommendationController::teksChanged);
    // From here on the shown list is the search's own.
    m_aliased = false;
    m_pager.search();
}

void RecommendationController::sort() {
    if (!m_pager.list().loaded())
        return;
    sortByRentPrice(m_pager.list(), m_sortAscending);
    keepArgument();
    m_sortAscending = !m_sortAscending;
    Q_EMIT sortAscendingChanged();
}

CatalogueQuery RecommendationController::currentQuery() const {
    CatalogueQuery query;
    query.isPin = true;
    query.judul = m_teks;
    return query;
}

} // namespace velmora
