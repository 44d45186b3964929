#pragma once

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"
#include "utils/worker.h"
#include "velmora_app.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

// What QML and generic code see of a typed list: its load state, its size, paging and the
// generation that guards against stale answers. The rows come from RecordListModel<Record>.
class VELMORA_APP_EXPORT RecordListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    // false while the list is "none" (never loaded, or reset): views show skeletons.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // loaded && count == 0: views show the empty text.
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)

public:
    explicit RecordListModelBase(QObject* parent = nullptr);

    bool loaded() const { return m_loaded; }
    int count() const { return rowCount({}); }
    bool empty() const { return m_loaded && count() == 0; }

    // Take a generation before a request; drop the answer when it has changed since.
    quint64 generation() const { return m_generation; }
    quint64 nextGeneration();

    // Paging: views call fetchMore through canFetchMore; the owner answers fetchMoreRequested.
    // A view asks again on every scroll near the end, so after one request canFetchMore stays
    // false until the owner answers: append(), setRecords(), clear() or setMoreAvailable() (call
    // setMoreAvailable(true) after a failed page to let the view ask again).
    void setMoreAvailable(bool more);
    bool moreAvailable() const { return m_moreAvailable; }
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // A view asks on its own as soon as it makes its last delegate, scrolled or not, and a grid
    // as tall as its cards inside a page that scrolls as a whole makes them all at once. A list
    // paged by position answers canFetchMore only while its scrolling item reports the very end
    // through fetchMoreAtEnd (the view itself, or the page around a grid that does not scroll).
    void setPagedByPosition(bool on) { m_pagedByPosition = on; }
    // The scrolling item's position and the largest it can take; asks for more at the end.
    Q_INVOKABLE void fetchMoreAtEnd(double offset, double maxExtent);
    // Equal up to half a pixel: QML positions are reals that need not land on the extent.
    static bool atEnd(double offset, double maxExtent);

    // The row's "record" role, for delegates and tests; an empty map outside the rows.
    Q_INVOKABLE QVariantMap get(int row) const;

    // Role of the whole record; the field roles follow it.
    static constexpr int RecordRole = Qt::UserRole + 1;

Q_SIGNALS:
    void loadedChanged();
    void countChanged();
    void emptyChanged();
    void fetchMoreRequested();

protected:
    // Brackets a change of rows or load state so the properties notify only what changed.
    class StateChange {
    public:
        explicit StateChange(RecordListModelBase& model);
        ~StateChange();
        StateChange(const StateChange&) = delete;
        StateChange& operator=(const StateChange&) = delete;

    private:
        RecordListModelBase& m_model;
        bool m_loaded;
        int m_count;
        bool m_empty;
    };

    void setLoaded(bool loaded) { m_loaded = loaded; }
    void resetPaging() { m_moreAvailable = false; }
    void pageAnswered() { m_fetchPending = false; }

private:
    bool m_loaded = false;
    bool m_moreAvailable = false;
    bool m_fetchPending = false;
    bool m_pagedByPosition = false;
    bool m_reportedEnd = false; // while fetchMoreAtEnd runs at the end
    quint64 m_generation = 0;
};

// A list of records of one type. Record is any struct with a `static auto wireFields()` table:
// one role per key the table writes (role name = key, value = the wire value as a QVariant),
// plus the role "record" with the whole record as a map.
template <class Record> class RecordListModel : public RecordListModelBase {
public:
    using RecordListModelBase::RecordListModelBase;
    // Gone with its screen: a long list is freed on a worker here too.
    ~RecordListModel() override { takeRows().free(); }

    // Loaded, with exactly these rows.
    void setRecords(QList<Record> records) {
        StateChange change(*this);
        beginResetModel();
        Rows gone = takeRows();
        m_records = std::move(records);
        m_maps = QList<std::optional<QVariantMap>>(m_records.size());
        setLoaded(true);
        pageAnswered();
        endResetModel();
        gone.free();
    }

    // Rows added at the end (a further page); the list counts as loaded.
    void append(QList<Record> records) {
        StateChange change(*this);
        setLoaded(true);
        pageAnswered();
        if (records.isEmpty())
            return;
        const auto first = int(m_records.size());
        beginInsertRows({}, first, first + int(records.size()) - 1);
        for (auto& record : records)
            m_records.append(std::move(record));
        m_maps.resize(m_records.size());
        endInsertRows();
    }

    void replaceAt(int row, Record record) {
        if (row < 0 || row >= m_records.size())
            return;
        m_records[row] = std::move(record);
        m_maps[row].reset();
        const auto at = index(row);
        Q_EMIT dataChanged(at, at);
    }

    void removeAt(int row) {
        if (row < 0 || row >= m_records.size())
            return;
        StateChange change(*this);
        beginRemoveRows({}, row, row);
        m_records.removeAt(row);
        m_maps.removeAt(row);
        endRemoveRows();
    }

    // Back to "none": no rows, not loaded, no further page, and answers in flight turn stale.
    void clear() {
        StateChange change(*this);
        beginResetModel();
        Rows gone = takeRows();
        setLoaded(false);
        resetPaging();
        pageAnswered();
        endResetModel();
        nextGeneration();
        gone.free();
    }

    const QList<Record>& records() const { return m_records; }
    const Record& at(int row) const { return m_records.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_records.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.parent().isValid() || index.row() >= m_records.size())
            return {};
        const QVariantMap& map = mapAt(index.row());
        if (role == RecordRole)
            return map;
        const auto& keys = fieldKeys();
        const int field = role - RecordRole - 1;
        if (field < 0 || field >= keys.size())
            return {};
        return map.value(keys.at(field));
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names{{RecordRole, QByteArrayLiteral("record")}};
        const auto& keys = fieldKeys();
        for (int i = 0; i < keys.size(); ++i)
            names.insert(RecordRole + 1 + i, keys.at(i).toUtf8());
        return names;
    }

private:
    // The rows a reset leaves behind.
    struct Rows {
        QList<Record> records;
        QList<std::optional<QVariantMap>> maps;
        // A long list is freed on a worker, so a reset or the model's end costs the view's thread
        // no more than the rows it shows.
        void free() {
            if (records.size() >= kFreeOnWorkerFrom)
                freeOnWorker(std::move(*this));
        }
    };
    static constexpr qsizetype kFreeOnWorkerFrom = 64;

    Rows takeRows() { return {std::exchange(m_records, {}), std::exchange(m_maps, {})}; }

    // The keys a record writes, in table order (custom entries included).
    static const QStringList& fieldKeys() {
        static const QStringList keys = [] {
            QStringList out;
            // Named: a range-for over items() of a temporary reads it after it is gone.
            const wire::Json written = wire::write(Record{});
            for (const auto& [key, value] : written.items())
                out.append(QString::fromStdString(key));
            return out;
        }();
        return keys;
    }

    const QVariantMap& mapAt(int row) const {
        auto& cached = m_maps[row];
        if (!cached)
            cached = wire::toVariant(wire::write(m_records.at(row))).toMap();
        return *cached;
    }

    QList<Record> m_records;
    // Each row's QML view, made on first read: delegates read several roles of one row.
    mutable QList<std::optional<QVariantMap>> m_maps;
};

} // namespace velmora
