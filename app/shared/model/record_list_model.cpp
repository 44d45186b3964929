/*
 * Gates paging and reports list state for the typed models built on this base. A request for more
 * rows passes canFetchMore, raises the pending flag and emits a signal; the owner's answer lowers
 * the flag. Changes of row count or load state run inside a StateChange, which compares before
 * with after.
 */
#include "shared/model/record_list_model.h"

#include <QScopedValueRollback>

#include <cmath>

namespace velmora {

RecordListModelBase::RecordListModelBase(QObject* parent) : QAbstractListModel(parent) {}

quint64 RecordListModelBase::nextGeneration() {
    return ++m_generation;
}

void RecordListModelBase::setMoreAvailable(bool more) {
    m_moreAvailable = more;
    m_fetchPending = false;
}

bool RecordListModelBase::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_loaded && m_moreAvailable && !m_fetchPending &&
           (!m_pagedByPosition || m_reportedEnd);
}

void RecordListModelBase::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    // Raised before the signal: a directly connected owner may answer inside the emit, and setting
    // it afterwards would block the next page.
    m_fetchPending = true;
    Q_EMIT fetchMoreRequested();
}

void RecordListModelBase::fetchMoreAtEnd(double offset, double maxExtent) {
    if (!atEnd(offset, maxExtent))
        return;
    const QScopedValueRollback<bool> reported(m_reportedEnd, true);
    fetchMore({});
}

bool RecordListModelBase::atEnd(double offset, double maxExtent) {
    return std::isfinite(offset) && std::isfinite(maxExtent) && offset >= maxExtent - 0.5;
}

QVariantMap RecordListModelBase::get(int row) const {
    if (row < 0 || row >= rowCount({}))
        return {};
    return data(index(row), RecordRole).toMap();
}

RecordListModelBase::StateChange::StateChange(RecordListModelBase& model)
    : m_model(model), m_loaded(model.loaded()), m_count(model.count()), m_empty(model.empty()) {}

RecordListModelBase::StateChange::~StateChange() {
    // A first load without rows goes from none to loaded: loadedChanged and emptyChanged fire,
    // countChanged does not, as the count stays 0.
    if (m_model.loaded() != m_loaded)
        Q_EMIT m_model.loadedChanged();
    if (m_model.count() != m_count)
        Q_EMIT m_model.countChanged();
    if (m_model.empty() != m_empty)
        Q_EMIT m_model.emptyChanged();
}

} // namespace velmora
