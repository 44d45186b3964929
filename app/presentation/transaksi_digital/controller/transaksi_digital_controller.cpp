/*
 * Keeps each fetched history whole, so a changed search or date range rebuilds the cards from
 * memory without a new request. An unset list means that no answer has been stored yet; a set but
 * empty one means that the load ended with nothing to show. Each load empties its tab, waits for
 * the service and then fills the tab through the current filters.
 */
#include "presentation/transaksi_digital/controller/transaksi_digital_controller.h"

#include "api/transaksi/data/pinjam_my_history.h"
#include "api/transaksi/data/sewa_my_history.h"
#include "presentation/transaksi_digital/controller/riwayat_digital.h"
#include "shared/widget/failure_notice.h"
#include "utils/detached_task.h"
#include "utils/while_alive.h"

#include <QDateTime>

namespace velmora {

TransaksiDigitalController::TransaksiDigitalController(QObject* parent)
    : Controller(parent), m_pinjam(this), m_sewa(this) {
    // Each tab rebuilds only its own cards, so a filter in one leaves the other alone.
    connect(&m_pinjam, &RiwayatTab::filtersChanged, this,
            &TransaksiDigitalController::saringPinjam);
    connect(&m_sewa, &RiwayatTab::filtersChanged, this, &TransaksiDigitalController::saringSewa);
}

QCoro::Task<> TransaksiDigitalController::onInit() {
    // QCoro tasks start running when called, so creating both before the first wait lets the two
    // requests overlap.
    auto pinjamTask = loadPinjam();
    auto sewaTask = loadSewa();
    co_await std::move(pinjamTask);
    co_await std::move(sewaTask);
}

QCoro::Task<> TransaksiDigitalController::loadPinjam() {
    m_pinjamList.reset();
    // The list was just reset, so this call only empties the cards.
    saringPinjam();
    const auto answered = co_await whileAlive(this, getPinjamMyHistory());
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (response.data) {
        m_pinjamList = response.data->payload;
    } else {
        showFailure(response);
        // Marks the load as finished; left unset, the list would still look as if it were pending.
        m_pinjamList = QList<ModelPinjam>();
    }
    saringPinjam();
}

// Works like loadPinjam on its own list, so a failure here leaves the borrowings as they are.
QCoro::Task<> TransaksiDigitalController::loadSewa() {
    m_sewaList.reset();
    saringSewa();
    const auto answered = co_await whileAlive(this, getSewaMyHistory());
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (response.data) {
        m_sewaList = response.data->payload;
    } else {
        showFailure(response);
        m_sewaList = QList<ModelSewa>();
    }
    saringSewa();
}

void TransaksiDigitalController::refreshPinjam() {
    startDetached(loadPinjam(), "Borrowing history refresh");
}

void TransaksiDigitalController::refreshSewa() {
    startDetached(loadSewa(), "Rental history refresh");
}

void TransaksiDigitalController::saringPinjam() {
    if (!m_pinjamList) {
        m_pinjam.cards().clear();
        return;
    }
    // The time is read at each rebuild, so a filter change also brings the badges up to date.
    m_pinjam.cards().setRecords(riwayat::saringPinjam(
        *m_pinjamList, m_pinjam.query(), m_pinjam.rentang(), QDateTime::currentDateTime()));
}

void TransaksiDigitalController::saringSewa() {
    if (!m_sewaList) {
        m_sewa.cards().clear();
        return;
    }
    m_sewa.cards().setRecords(riwayat::saringSewa(*m_sewaList, m_sewa.query(), m_sewa.rentang(),
                                                  QDateTime::currentDateTime()));
}

} // namespace velmora
