/*
 * Requests a fixed path as a publicCall and passes on the client's task.
 */
#include "api/faq/data/get_faq.h"

QCoro::Task<APIResponse<ModelFaq>> getFaq() {
    APIParam<ModelFaq> param;
    param.path = QStringLiteral("/faq");
    param.publicCall = true;
    return apiClient().get(std::move(param));
}
