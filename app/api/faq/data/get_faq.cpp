#include "api/faq/data/get_faq.h"

QCoro::Task<APIResponse<ModelFaq>> getFaq() {
    APIParam<ModelFaq> param;
    param.path = QStringLiteral("/faq");
    return apiClient().get(std::move(param));
}
