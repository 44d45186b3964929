#include "presentation/splash/controller/validation_with_timeout.h"

#include "api/api_client.h"
#include "api/auth/data/auth_validate.h"
#include "api/cancel_token.h"

#include <QTimer>

namespace velmora {

QCoro::Task<APIResponse<AuthValidate>> validateWithTimeout(std::chrono::milliseconds timeout) {
    CancelToken cancel;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [cancel]() mutable { cancel.cancel(); });
    timer.start(timeout);
    co_return co_await authValidate(cancel);
}

} // namespace velmora
