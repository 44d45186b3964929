#include "presentation/splash/controller/validation_with_timeout.h"

#include "api/api_client.h"
#include "api/auth/data/auth_validate.h"
#include "api/cancel_token.h"
#include "utils/detached_task.h"
#include "utils/signal_awaiter.h"

#include <QTimer>

#include <memory>

namespace velmora {

namespace {

// Whichever comes first of the answer and the limit; the other finds it already settled.
class Race : public QObject {
    Q_OBJECT
public:
    std::optional<APIResponse<AuthValidate>> answer;
    bool settled = false;

    void settle(std::optional<APIResponse<AuthValidate>> value) {
        if (settled)
            return;
        settled = true;
        answer = std::move(value);
        Q_EMIT done();
    }
Q_SIGNALS:
    void done();
};

QCoro::Task<> runValidation(std::shared_ptr<Race> race, CancelToken cancel) {
    APIResponse<AuthValidate> response = co_await authValidate(cancel);
    race->settle(std::move(response));
}

} // namespace

QCoro::Task<APIResponse<AuthValidate>> validateWithTimeout(std::chrono::milliseconds timeout) {
    // The limit holds for the whole validation, a token renewal and the replay included: at the
    // limit the request and everything the interceptor would still do for it are given up.
    const auto race = std::make_shared<Race>();
    CancelToken cancel;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, race.get(), [race, cancel]() mutable {
        cancel.cancel();
        race->settle(std::nullopt);
    });
    timer.start(timeout);
    startDetached(runValidation(race, cancel), "Start-up validation");
    if (!race->settled)
        co_await nextSignal(race.get(), &Race::done);
    timer.stop();
    if (!race->answer)
        co_return APIResponse<AuthValidate>::connectionError();
    APIResponse<AuthValidate> answer = *race->answer;
    co_return answer;
}

} // namespace velmora

#include "validation_with_timeout.moc"
