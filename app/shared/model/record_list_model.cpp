#include "shared/model/record_list_model.h"

namespace velmora {

QVariantMap RecordListModelBase::get(int row) const {
    if (row < 0 || row >= count())
        return {};
    return rowMap(row);
}

QHash<int, QByteArray> RecordListModelBase::roleNames() const {
    QHash<int, QByteArray> roles;
    int role = Qt::UserRole + 1;
    roles.insert(Qt::UserRole, "record");
    for (const QString& key : keys())
        roles.insert(role++, key.toUtf8());
    return roles;
}

QVariant RecordListModelBase::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const QVariantMap map = rowMap(index.row());
    if (role == Qt::UserRole)
        return map;
    return map.value(QString::fromUtf8(roleNames().value(role)));
}

void RecordListModelBase::beginChange(bool& wasLoaded, bool& wasEmpty, int& oldCount) const {
    wasLoaded = m_loaded;
    wasEmpty = empty();
    oldCount = count();
}

void RecordListModelBase::endChange(bool wasLoaded, bool wasEmpty, int oldCount) {
    if (wasLoaded != m_loaded)
        emit loadedChanged();
    if (oldCount != count())
        emit countChanged();
    if (wasEmpty != empty())
        emit emptyChanged();
}

} // namespace velmora
