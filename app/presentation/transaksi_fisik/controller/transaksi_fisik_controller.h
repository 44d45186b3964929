#pragma once

#include "api/transaksi-fisik/model/model_transaksi_fisik.h"
#include "routes/controller.h"
#include "shared/riwayat/riwayat_tab.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmora {

// "Riwayat Pinjam Fisik": the member's printed-book loans with a search, a status filter and a
// date range applied to the list the service returned.
class VELMORA_APP_EXPORT TransaksiFisikController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    Q_PROPERTY(velmora::RiwayatTab* list READ list CONSTANT)
    Q_PROPERTY(
        QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY statusFilterChanged)

public:
    explicit TransaksiFisikController(QObject* parent = nullptr);

    // Loads the list; also the pull-to-refresh operation.
    QCoro::Task<> onInit() override;
    Q_INVOKABLE void refresh();
    // The search, the status and the range, all back to their start.
    Q_INVOKABLE void clearFilters() { m_list.clearFilters(); }

    RiwayatTab* list() { return &m_list; }
    QString statusFilter() const { return m_statusFilter; }
    void setStatusFilter(const QString& status);
    const std::optional<QList<TransaksiFisikItem>>& items() const { return m_items; }

Q_SIGNALS:
    void statusFilterChanged();

private:
    void saring();

    std::optional<QList<TransaksiFisikItem>> m_items;
    QString m_statusFilter;
    RiwayatTab m_list;
};

} // namespace velmora
