#pragma once

// Stand-in of the shared typed list model until it lands on main (same contract).

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"
#include "velmora_app.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace velmora {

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
    bool canFetchMore(const QModelIndex&) const override { return m_more && m_loaded; }
    void fetchMore(const QModelIndex&) override { emit fetchMoreRequested(); }
    Q_INVOKABLE QVariantMap get(int row) const;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void loadedChanged();
    void countChanged();
    void emptyChanged();
    void fetchMoreRequested();

protected:
    virtual QVariantMap rowMap(int row) const = 0;
    virtual QStringList keys() const = 0;
    void beginChange(bool& wasLoaded, bool& wasEmpty, int& oldCount) const;
    void endChange(bool wasLoaded, bool wasEmpty, int oldCount);
    bool m_loaded = false;

private:
    quint64 m_generation = 0;
    bool m_more = false;
};

template <class Record> class RecordListModel : public RecordListModelBase {
public:
    using RecordListModelBase::RecordListModelBase;
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_records.size());
    }
    void setRecords(QList<Record> records) {
        bool l, e;
        int c;
        beginChange(l, e, c);
        beginResetModel();
        m_records = std::move(records);
        m_loaded = true;
        endResetModel();
        endChange(l, e, c);
    }
    void append(QList<Record> records) {
        bool l, e;
        int c;
        beginChange(l, e, c);
        if (!records.isEmpty()) {
            beginInsertRows({}, int(m_records.size()), int(m_records.size() + records.size() - 1));
            m_records.append(std::move(records));
            endInsertRows();
        }
        m_loaded = true;
        endChange(l, e, c);
    }
    void replaceAt(int row, Record record) {
        m_records[row] = std::move(record);
        emit dataChanged(index(row), index(row));
    }
    void removeAt(int row) {
        bool l, e;
        int c;
        beginChange(l, e, c);
        beginRemoveRows({}, row, row);
        m_records.removeAt(row);
        endRemoveRows();
        endChange(l, e, c);
    }
    void clear() {
        bool l, e;
        int c;
        beginChange(l, e, c);
        beginResetModel();
        m_records.clear();
        m_loaded = false;
        endResetModel();
        nextGeneration();
        endChange(l, e, c);
    }
    const QList<Record>& records() const { return m_records; }
    const Record& at(int row) const { return m_records.at(row); }

protected:
    QVariantMap rowMap(int row) const override {
        return wire::toVariant(wire::write(m_records.at(row))).toMap();
    }
    QStringList keys() const override {
        QStringList out;
        const wire::Json object = wire::write(Record{});
        for (auto it = object.begin(); it != object.end(); ++it)
            out.append(QString::fromStdString(it.key()));
        return out;
    }

private:
    QList<Record> m_records;
};

} // namespace velmora
