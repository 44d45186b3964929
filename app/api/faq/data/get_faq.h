#pragma once

#include "api/api_client.h"
#include "api/faq/model/model_faq.h"

// The frequently asked questions: GET "/faq".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelFaq>> getFaq();
