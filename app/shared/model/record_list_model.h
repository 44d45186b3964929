#pragma once

#include "velmora_app.h"

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Lists reach QML through this model: rows of typed records, one role per wire key plus "record".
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

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void loadedChanged();
    void countChanged();
    void emptyChanged();
    void fetchMoreRequested();

protected:
    // The row as its wire map (keys in the record's order).
    virtual QVariantMap rowMap(int row) const = 0;
    virtual QList<QByteArray> keys() const = 0;
    // Runs a change of the rows and sends the notifications that follow from it.
    template <class F> void change(bool loaded, F&& f) {
        const bool wasLoaded = m_loaded;
        const int wasCount = count();
        const bool wasEmpty = empty();
        f();
        m_loaded = loaded;
        if (wasLoaded != m_loaded)
            emit loadedChanged();
        if (wasCount != count())
            emit countChanged();
        if (wasEmpty != empty())
            emit emptyChanged();
    }

private:
    bool m_loaded = false;
    bool m_more = false;
    quint64 m_generation = 0;
};

template <class Record> class RecordListModel : public RecordListModelBase {
public:
    using RecordListModelBase::RecordListModelBase;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_records.size());
    }

    void setRecords(QList<Record> records) {
        change(true, [&] {
            beginResetModel();
            m_records = std::move(records);
            endResetModel();
        });
    }
    void append(QList<Record> records) {
        change(true, [&] {
            if (records.isEmpty())
                return;
            beginInsertRows({}, int(m_records.size()), int(m_records.size() + records.size() - 1));
            m_records.append(std::move(records));
            endInsertRows();
        });
    }
    void replaceAt(int row, Record record) {
        m_records[row] = std::move(record);
        emit dataChanged(index(row), index(row));
    }
    void removeAt(int row) {
        change(loaded(), [&] {
            beginRemoveRows({}, row, row);
            m_records.removeAt(row);
            endRemoveRows();
        });
    }
    void clear() {
        change(false, [&] {
            beginResetModel();
            m_records.clear();
            endResetModel();
        });
        nextGeneration();
    }
    const QList<Record>& records() const { return m_records; }
    const Record& at(int row) const { return m_records.at(row); }

protected:
    QVariantMap rowMap(int row) const override {
        return wire::toVariant(wire::write(m_records.at(row))).toMap();
    }
    QList<QByteArray> keys() const override {
        QList<QByteArray> out;
        const wire::Json sample = wire::write(Record{});
        for (auto it = sample.begin(); it != sample.end(); ++it)
            out.append(QByteArray::fromStdString(it.key()));
        return out;
    }

private:
    QList<Record> m_records;
};

} // namespace velmora
