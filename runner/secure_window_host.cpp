#include "secure_window_host.h"

#include "capture_exclusion.h"
#include "platform/screen_guard.h"

#include <QVariantMap>

namespace velmora {

SecureWindowHost::SecureWindowHost(QWindow& window, ChannelMessenger& messenger)
    : window_(&window),
      channel_(ScreenGuard::channelName(), ChannelMessenger::Side::Host, messenger) {
    channel_.setMethodCallHandler([this](QString method, QVariant arguments) {
        return handle(std::move(method), std::move(arguments));
    });
}

SecureWindowHost::~SecureWindowHost() {
    channel_.setMethodCallHandler({});
}

QCoro::Task<QVariant> SecureWindowHost::handle(QString method, QVariant arguments) {
    if (!window_)
        co_return QVariant();
    if (method == QLatin1String("secure")) {
        const QVariant flag = arguments.toMap().value(QStringLiteral("isSecure"));
        secure_ = arguments.metaType().id() == QMetaType::QVariantMap &&
                  flag.metaType().id() == QMetaType::Bool && flag.toBool();
        applyCaptureExclusion(*window_, secure_);
        co_return QVariant();
    }
    if (method == QLatin1String("isSecure"))
        co_return QVariant(secure_);
    throw MethodCallError::notImplemented();
}

} // namespace velmora
