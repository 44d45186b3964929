#include "shared/model/record_list_model.h"

namespace velmora {

bool RecordListModelBase::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_more && m_loaded;
}

void RecordListModelBase::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent))
        emit fetchMoreRequested();
}

QVariantMap RecordListModelBase::get(int row) const {
    if (row < 0 || row >= count())
        return {};
    return recordAt(row);
}

} // namespace velmora
