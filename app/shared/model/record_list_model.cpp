#include "shared/model/record_list_model.h"

namespace velmora {

namespace {
constexpr int kRecordRole = Qt::UserRole + 1;
}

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
    return rowMap(row);
}

QHash<int, QByteArray> RecordListModelBase::roleNames() const {
    QHash<int, QByteArray> roles{{kRecordRole, "record"}};
    int role = kRecordRole + 1;
    for (const QByteArray& key : keys())
        roles.insert(role++, key);
    return roles;
}

QVariant RecordListModelBase::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const QVariantMap map = rowMap(index.row());
    if (role == kRecordRole)
        return map;
    return map.value(QString::fromLatin1(roleNames().value(role)));
}

} // namespace velmora
