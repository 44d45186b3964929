#pragma once

#include "shared/model/record_list_model.h"
#include "shared/riwayat/riwayat_kartu.h"
#include "shared/riwayat/riwayat_rules.h"
#include "velmora_app.h"

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

// The filters and the shown cards of one history list: the search text as typed, the date range
// of the pill, and the cards that pass them. The owning controller fills the cards whenever
// `filtersChanged` fires or its list changes.
class VELMORA_APP_EXPORT RiwayatTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a history controller")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool hasStart READ hasStart NOTIFY rangeChanged)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY rangeChanged)
    // The range as ISO days ("2025-03-01"), empty unless both days are set; the picker starts
    // there.
    Q_PROPERTY(QString startIso READ startIso NOTIFY rangeChanged)
    Q_PROPERTY(QString endIso READ endIso NOTIFY rangeChanged)
    Q_PROPERTY(velmora::RecordListModelBase* items READ items CONSTANT)

public:
    explicit RiwayatTab(QObject* parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    std::optional<QDate> mulai() const { return m_mulai; }
    std::optional<QDate> akhir() const { return m_akhir; }
    void setRange(std::optional<QDate> mulai, std::optional<QDate> akhir);
    bool hasStart() const { return m_mulai.has_value(); }
    QString rangeLabel() const;
    QString startIso() const;
    QString endIso() const;
    RecordListModelBase* items() { return &m_items; }
    RecordListModel<RiwayatKartu>& cards() { return m_items; }
    riwayat::Rentang rentang() const { return riwayat::Rentang(m_mulai, m_akhir); }

    // The picker's confirmed range, as ISO days; an unreadable day leaves the range as it was.
    Q_INVOKABLE void pilihRentang(const QString& mulaiIso, const QString& akhirIso);
    // The search field's clear icon: the text only.
    Q_INVOKABLE void clearSearch() { setQuery(QString()); }
    // The pill's close icon: the text and the range.
    Q_INVOKABLE void clearFilters();

Q_SIGNALS:
    void queryChanged();
    void rangeChanged();
    void filtersChanged();
    void filtersCleared();

private:
    QString m_query;
    std::optional<QDate> m_mulai;
    std::optional<QDate> m_akhir;
    RecordListModel<RiwayatKartu> m_items;
};

} // namespace velmora
