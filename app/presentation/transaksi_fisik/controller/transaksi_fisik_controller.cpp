/*
 * Loads the member's printed-book loans once and filters them in memory. The search and the range
 * live in the tab, the status in this controller, and a change in any of them leads to saring,
 * which rebuilds the cards from the stored list.
 */
#include "presentation/transaksi_fisik/controller/transaksi_fisik_controller.h"

#include "api/transaksi-fisik/data/transaksi_fisik_my_history.h"
#include "presentation/transaksi_fisik/controller/riwayat_fisik.h"
#include "shared/widget/failure_notice.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QDateTime>

namespace velmora {

TransaksiFisikController::TransaksiFisikController(QObject* parent)
    : Controller(parent), m_list(this) {
    connect(&m_list, &RiwayatTab::filtersChanged, this, &TransaksiFisikController::saring);
    // The pill's close icon also puts the status back to "Semua".
    connect(&m_list, &RiwayatTab::filtersCleared, this, [this] { setStatusFilter(QString()); });
}

QCoro::Task<> TransaksiFisikController::onInit() {
    m_items.reset();
    // With the list reset, this empties the cards until the answer arrives.
    saring();
    const auto answered = co_await whileAlive(this, getTransaksiFisikMyHistory());
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (response.data) {
        m_items = response.data->payload;
    } else {
        showFailure(response);
        // An empty list records a finished load, unlike the unset one that stands for a pending
        // load.
        m_items = QList<TransaksiFisikItem>();
    }
    saring();
}

void TransaksiFisikController::refresh() {
    // Reuses the first load; the filters are not reset, so they apply to the new list too.
    startDetached(onInit(), "Loan history refresh");
}

void TransaksiFisikController::setStatusFilter(const QString& status) {
    // Choosing the same status again skips the rebuild.
    if (setIfChanged(this, m_statusFilter, status, &TransaksiFisikController::statusFilterChanged))
        saring();
}

void TransaksiFisikController::saring() {
    if (!m_items) {
        m_list.cards().clear();
        return;
    }
    m_list.cards().setRecords(riwayat::saringFisik(*m_items, m_list.query(), m_statusFilter,
                                                   m_list.rentang(), QDateTime::currentDateTime()));
}

} // namespace velmora
