#pragma once

#include "api/api_response.h"
#include "api/auth/model/model_auth_validate.h"

#include <QCoro/QCoroTask>

#include <chrono>

namespace velmora {

// POST "/auth/validate", given at most `timeout`. At the time-out the request is aborted and the
// answer is a connection error: a late answer (a refused token renewal in particular) can then
// no longer act after the start-up gate has moved on.
QCoro::Task<APIResponse<AuthValidate>> validateWithTimeout(std::chrono::milliseconds timeout);

} // namespace velmora
