#include "presentation/faq/controller/faq_controller.h"

#include "api/faq/data/get_faq.h"
#include "utils/notices.h"

#include <QPointer>

namespace velmora {

FAQController::FAQController(QObject* parent) : Controller(parent), m_faqList(this) {}

QCoro::Task<> FAQController::onInit() {
    QPointer<FAQController> self(this);
    m_faqList.clear();
    setCurrentFAQ(-1);
    const quint64 generation = m_faqList.generation();
    const auto response = co_await getFaq();
    if (!self || generation != m_faqList.generation())
        co_return;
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
    const int next = row >= 0 && row < m_faqList.count() ? row : -1;
    if (m_currentFAQ == next)
        return;
    m_currentFAQ = next;
    emit currentFAQChanged();
}

void FAQController::tap(int row) {
    setCurrentFAQ(m_currentFAQ == row ? -1 : row);
}

} // namespace velmora
