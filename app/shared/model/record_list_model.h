#pragma once

#include "velmora_app.h"

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// A list of records for the views: "none" until loaded, then its rows. One role per key of the
// record's wire table plus "record", the whole record as a map.
class VELMORA_APP_EXPORT RecordListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    bool loaded() const { return m_loaded; }
    int count() const { return rowCount({}); }
    bool empty() const { return m_loaded && count() == 0; }

    quint64 generation() const { return m_generation; }
    quint64 nextGeneration() { return ++m_generation; }

    void setMoreAvailable(bool more) { m_more = more; }
    bool moreAvailable() const { return m_more; }
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void loadedChanged();
    void countChanged();
    void emptyChanged();
    void fetchMoreRequested();

protected:
    virtual QVariantMap recordAt(int row) const = 0;
    // Runs `change`, then tells the views what moved in loaded, count and empty.
    template <class F> void notifyAround(F change) {
        const bool wasLoaded = m_loaded;
        const int wasCount = count();
        const bool wasEmpty = empty();
        change();
        if (wasLoaded != m_loaded)
            emit loadedChanged();
        if (wasCount != count())
            emit countChanged();
        if (wasEmpty != empty())
            emit emptyChanged();
    }
    void setLoadedFlag(bool loaded) { m_loaded = loaded; }

private:
    bool m_loaded = false;
    bool m_more = false;
    quint64 m_generation = 0;
};

template <class Record> class RecordListModel : public RecordListModelBase {
public:
    using RecordListModelBase::RecordListModelBase;

    void setRecords(QList<Record> records) {
        notifyAround([&] {
            beginResetModel();
            m_records = std::move(records);
            setLoadedFlag(true);
            endResetModel();
        });
    }
    void append(QList<Record> records) {
        notifyAround([&] {
            setLoadedFlag(true);
            if (records.isEmpty())
                return;
            beginInsertRows({}, int(m_records.size()), int(m_records.size() + records.size() - 1));
            m_records.append(std::move(records));
            endInsertRows();
        });
    }
    void replaceAt(int row, Record record) {
        if (row < 0 || row >= m_records.size())
            return;
        m_records[row] = std::move(record);
        emit dataChanged(index(row), index(row));
    }
    void removeAt(int row) {
        if (row < 0 || row >= m_records.size())
            return;
        notifyAround([&] {
            beginRemoveRows({}, row, row);
            m_records.removeAt(row);
            endRemoveRows();
        });
    }
    void clear() {
        nextGeneration();
        notifyAround([&] {
            beginResetModel();
            m_records.clear();
            setLoadedFlag(false);
            endResetModel();
        });
    }
    const QList<Record>& records() const { return m_records; }
    const Record& at(int row) const { return m_records.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_records.size());
    }
    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        const wire::Json keys = wire::write(Record{});
        int role = Qt::UserRole + 1;
        names.insert(role++, QByteArrayLiteral("record"));
        for (auto it = keys.begin(); it != keys.end(); ++it)
            names.insert(role++, QByteArray::fromStdString(it.key()));
        return names;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_records.size())
            return {};
        const QVariantMap map = recordAt(index.row());
        if (role == Qt::UserRole + 1)
            return map;
        return map.value(QString::fromLatin1(roleNames().value(role)));
    }

protected:
    QVariantMap recordAt(int row) const override {
        return wire::toVariant(wire::write(m_records.at(row))).toMap();
    }

private:
    QList<Record> m_records;
};

} // namespace velmora
