/*
 * Empties and refetches the question list on each onInit and keeps at most one row open, with
 * failures shown as notices.
 */
#include "presentation/faq/controller/faq_controller.h"

#include "api/faq/data/get_faq.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

namespace velmora {

FAQController::FAQController(QObject* parent) : Controller(parent), m_faqList(this) {}

QCoro::Task<> FAQController::onInit() {
    m_faqList.clear();
    setCurrentFAQ(-1);
    // Read after the clear, so a differing value later means the list was changed while this fetch
    // ran, and its answer is dropped.
    const quint64 generation = m_faqList.generation();
    const auto answered = co_await whileAlive(this, getFaq());
    if (!answered || generation != m_faqList.generation())
        co_return;
    const auto& response = *answered;
    if (response.data) {
        m_faqList.setRecords(response.data->listFAQ);
    } else if (response.isConnectionError()) {
        showSnackbarGagal(response.noAnswerText(QStringLiteral("Terjadi kesalahan koneksi")));
    } else {
        showSnackbarGagal(response.message(),
                          QStringLiteral("Error %1").arg(response.statusCode.value_or(0)));
    }
}

void FAQController::setCurrentFAQ(int row) {
    // With 5 rows, 0 to 4 are kept and 5 or -3 becomes -1, all closed.
    const int next = row >= 0 && row < m_faqList.count() ? row : -1;
    setIfChanged(this, m_currentFAQ, next, &FAQController::currentFAQChanged);
}

void FAQController::tap(int row) {
    setCurrentFAQ(m_currentFAQ == row ? -1 : row);
}

} // namespace velmora
