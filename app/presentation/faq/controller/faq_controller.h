#pragma once

#include "api/faq/model/model_faq.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

namespace velmora {

// "/faq": the service's frequently asked questions, fetched on every visit; one answer open at a
// time.
class VELMORA_APP_EXPORT FAQController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    // Not loaded while the list is being fetched or when the fetch failed.
    Q_PROPERTY(velmora::RecordListModelBase* faqList READ faqList CONSTANT)
    // Row of the open card, -1 while all are closed.
    Q_PROPERTY(int currentFAQ READ currentFAQ NOTIFY currentFAQChanged)

public:
    explicit FAQController(QObject* parent = nullptr);

    QCoro::Task<> onInit() override;

    RecordListModelBase* faqList() { return &m_faqList; }
    const RecordListModel<FAQ>& faqs() const { return m_faqList; }
    int currentFAQ() const { return m_currentFAQ; }
    Q_INVOKABLE void setCurrentFAQ(int row);
    // A tap on a card: an open card closes, a closed one opens and closes the other.
    Q_INVOKABLE void tap(int row);

Q_SIGNALS:
    void currentFAQChanged();

private:
    RecordListModel<FAQ> m_faqList;
    int m_currentFAQ = -1;
};

} // namespace velmora
